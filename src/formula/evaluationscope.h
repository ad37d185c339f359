#pragma once

#include <QtGlobal>

// The formula engine keeps the value of each formula cell until the sheet changes. While an
// EvaluationScope is open it keeps them even then, and forgets them when the outermost scope
// closes: open one around work that reads many shown values (a repaint, a sort, a search),
// and close it before the document changes. Scopes nest; only the outermost one counts.
class EvaluationScope
{
public:
    EvaluationScope();
    ~EvaluationScope();

private:
    Q_DISABLE_COPY_MOVE(EvaluationScope)
};
