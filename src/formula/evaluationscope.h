#pragma once

#include <QtGlobal>

// While an EvaluationScope is open, the formula engine evaluates each formula cell at most once
// and reuses its result; closing the outermost scope forgets every result. Open one around work
// that reads many shown values (a repaint, a sort, a search) and close it before anything can
// change the document. Scopes nest; only the outermost one counts.
class EvaluationScope
{
public:
    EvaluationScope();
    ~EvaluationScope();

private:
    Q_DISABLE_COPY_MOVE(EvaluationScope)
};
