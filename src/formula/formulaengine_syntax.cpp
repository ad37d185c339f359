// Syntax check of a formula and the character scanners shared with the evaluator.
#include "formula/formulaengine.h"

#include <QHash>
#include <QStringList>

namespace {

// Decides whether a formula is well formed and supplies the scanners that split its text.
// checkSyntax checks the parentheses of the whole text, then reads operands and operators in turn;
// a call goes to checkFunctionCall, which cuts out each argument and hands it back to checkSyntax.
// Both return -1 for accepted text, -2 for a missing parenthesis and otherwise the position of the
// error, with message set. Scanners that return bool move index past what they match and leave it
// unchanged when they fail.
QString syntaxError()
{
    return QStringLiteral("Syntax error");
}

// Number of arguments each built-in function takes; -1 means one or more.
int allowedArguments(const QString &name)
{
    static const QHash<QString, int> counts = {
        {QStringLiteral("SIN"), 1},     {QStringLiteral("COS"), 1},
        {QStringLiteral("TAN"), 1},     {QStringLiteral("COT"), 1},
        {QStringLiteral("FABS"), 1},    {QStringLiteral("LOG"), 1},
        {QStringLiteral("LOG10"), 1},   {QStringLiteral("SQRT"), 1},
        {QStringLiteral("POW"), 2},     {QStringLiteral("ROW"), 0},
        {QStringLiteral("COLUMN"), 0},  {QStringLiteral("PI"), 0},
        {QStringLiteral("SUM"), -1},    {QStringLiteral("PRODUCT"), -1},
        {QStringLiteral("MIN"), -1},    {QStringLiteral("MAX"), -1},
        {QStringLiteral("AVERAGE"), -1}, {QStringLiteral("MEDIAN"), -1},
        {QStringLiteral("MODE"), -1},
    };
    // The -2 marks an unknown name, kept apart from -1, which stands for one or more arguments.
    return counts.value(name, -2);
}

bool argumentsFit(const QString &name, int n)
{
    const int allowed = allowedArguments(name);
    if (allowed == -2)
        return false;
    return allowed == -1 ? n >= 1 : n == allowed;
}

} // namespace

// Returns the index of the first ")" without a partner, -1 when a "(" stays open, and 0 when all
// match: "=(1))" gives 4, "=((1)" gives -1.
int FormulaEngine::checkParentheses(const QString &text) const
{
    int depth = 0;
    for (int i = 0; at(text, i) != End; ++i) {
        if (text.at(i) == QLatin1Char('(')) {
            ++depth;
        } else if (text.at(i) == QLatin1Char(')')) {
            if (--depth == -1)
                return i;
        }
    }
    return depth > 0 ? -1 : 0;
}

// The index of the first "(" that goes deeper than MaxNesting, or -1.
int FormulaEngine::checkNesting(const QString &text) const
{
    int depth = 0;
    for (int i = 0; at(text, i) != End; ++i) {
        if (text.at(i) == QLatin1Char('(')) {
            if (++depth > MaxNesting)
                return i;
        } else if (text.at(i) == QLatin1Char(')')) {
            --depth;
        }
    }
    return -1;
}

int FormulaEngine::checkSyntax(const QString &text, QString &message, int index) const
{
    const int p = checkParentheses(text);
    if (p == -1) {
        message = QStringLiteral("Syntax error: Missing parenthesis");
        return -2;
    }
    if (p > 0) {
        message = syntaxError();
        return p;
    }
    // Deeper nesting than any sensible formula would exhaust the stack of the evaluator.
    const int tooDeep = checkNesting(text);
    if (tooDeep >= 0) {
        message = syntaxError();
        return tooDeep;
    }

    // Each pass reads one operand and what follows it. After an operator the loop needs another
    // operand, so "=1+" fails at index 3, the end.
    for (;;) {
        // An operand, after any opening parentheses.
        skipSpaces(text, index);
        while (isOpenParenthesis(text, index))
            skipSpaces(text, index);

        // Each scanner starts from the same place because a failed one does not move index. isCell
        // refuses a name followed by ":" or "(", which leaves A1:B2 to isRange and LOG10(5) to
        // isFunction.
        const bool simple = at(text, index) != End
            && (isCell(text, index) || isNumber(text, index) || isRange(text, index));
        if (!simple) {
            const int callStart = index;
            if (!isFunction(text, index)) {
                message = syntaxError();
                return index;
            }
            const QString call = text.mid(callStart, index - callStart) + End;
            const int r = checkFunctionCall(call, message);
            if (r == -2)
                return -2;
            if (r != -1)
                return callStart + r;
        }

        // Closing parentheses, then the end or an operator.
        skipSpaces(text, index);
        // Skipping is enough here, since the parentheses are already known to match.
        while (isCloseParenthesis(text, index))
            skipSpaces(text, index);
        if (at(text, index) == End)
            return -1;
        if (!isOperator(text, index)) {
            message = syntaxError();
            return index;
        }
    }
}

int FormulaEngine::checkFunctionCall(const QString &call, QString &message) const
{
    const int open = call.indexOf(QLatin1Char('('));
    const QString name = call.left(open);
    int index = open + 1;

    QStringList arguments;
    while (at(call, index) != End) {
        const int argumentStart = index;
        const QString argument = nextArgument(call, index);
        arguments << argument;
        // ROW() and SUM(,1) pass this way, with no and one argument; SUM(1,,2) and SUM(1,) are
        // rejected.
        if (argument.isEmpty()) {
            // Empty arguments are allowed only before the first real one.
            if (arguments.size() > 1) {
                message = syntaxError();
                return index;
            }
            arguments.clear();
            continue;
        }
        const int r = checkSyntax(argument + End, message, 0);
        if (r == -2)
            return -2;
        if (r != -1)
            return argumentStart + r;
    }

    // An unknown name and a wrong number of arguments end in the same message, at position 0, the
    // start of the call.
    if (argumentsFit(name, arguments.size()))
        return -1;
    message = QStringLiteral("Syntax Error: Unknown function ") + name;
    return 0;
}

void FormulaEngine::skipSpaces(const QString &text, int &index)
{
    // U+0000 is not a space, so this stops at the end of the text.
    while (at(text, index).isSpace())
        ++index;
}

bool FormulaEngine::isOpenParenthesis(const QString &text, int &index)
{
    if (at(text, index) != QLatin1Char('('))
        return false;
    ++index;
    return true;
}

bool FormulaEngine::isCloseParenthesis(const QString &text, int &index)
{
    if (at(text, index) != QLatin1Char(')'))
        return false;
    ++index;
    return true;
}

bool FormulaEngine::isOperator(const QString &text, int &index)
{
    const QChar c = at(text, index);
    if (c != QLatin1Char('+') && c != QLatin1Char('-') && c != QLatin1Char('*')
        && c != QLatin1Char('/'))
        return false;
    ++index;
    return true;
}

bool FormulaEngine::isNumber(const QString &text, int &index)
{
    // A sign belongs to the number only where an operand is expected: in 3--2 the first "-" is the
    // operator and the second is part of -2.
    int i = index;
    if (at(text, i) == QLatin1Char('-') || at(text, i) == QLatin1Char('+'))
        ++i;

    // Mantissa: digits with at most one ".", which needs digits on both sides.
    int digits = 0;
    // Stays -1 without a point, which lets whole numbers pass the test below; .5 gives 0 and 5.
    // gives the full digit count, and both are refused.
    int digitsBeforePoint = -1;
    for (;; ++i) {
        const QChar c = at(text, i);
        if (c.isDigit()) {
            ++digits;
        } else if (c == QLatin1Char('.')) {
            if (digitsBeforePoint >= 0)
                return false;
            digitsBeforePoint = digits;
        } else {
            break;
        }
    }
    if (digits == 0)
        return false;
    if (digitsBeforePoint == 0 || digitsBeforePoint == digits)
        return false;

    // Exponent: "E", a sign and digits; anything less is left to the caller.
    if (at(text, i) == QLatin1Char('E')
        && (at(text, i + 1) == QLatin1Char('+') || at(text, i + 1) == QLatin1Char('-'))
        && at(text, i + 2).isDigit()) {
        // Passes the "E" and the sign, with a digit known to follow. In 1E5, which has no sign,
        // the number ends after the 1.
        i += 2;
        while (at(text, i).isDigit())
            ++i;
    }
    index = i;
    return true;
}

// One or more letters, then one or more digits; i moves past them only when they are there.
bool FormulaEngine::skipReference(const QString &text, int &i)
{
    int j = i;
    if (!at(text, j).isLetter())
        return false;
    while (at(text, j).isLetter())
        ++j;
    if (!at(text, j).isDigit())
        return false;
    while (at(text, j).isDigit())
        ++j;
    i = j;
    return true;
}

bool FormulaEngine::isCell(const QString &text, int &index)
{
    int i = index;
    if (!skipReference(text, i))
        return false;
    skipSpaces(text, i);
    // Only looks ahead, past blanks, at what follows. On success index also ends up past those
    // blanks.
    if (at(text, i) == QLatin1Char('(') || at(text, i) == QLatin1Char(':'))
        return false;
    index = i;
    return true;
}

bool FormulaEngine::isRange(const QString &text, int &index)
{
    int i = index;
    for (int part = 0; part < 2; ++part) {
        if (part == 1) {
            skipSpaces(text, i);
            if (at(text, i) != QLatin1Char(':'))
                return false;
            ++i;
            skipSpaces(text, i);
        }
        if (!skipReference(text, i))
            return false;
    }
    // Ends right after the second reference, without trailing blanks; parseFunction compares this
    // end with the argument's size.
    index = i;
    return true;
}

bool FormulaEngine::isFunction(const QString &text, int &index)
{
    int i = index;
    if (!at(text, i).isLetter())
        return false;
    ++i;
    while (at(text, i).isLetter() || at(text, i).isDigit())
        ++i;
    skipSpaces(text, i);
    if (at(text, i) != QLatin1Char('('))
        return false;
    ++i;
    // Counts the "(" just passed and stops after its partner: MAX(1,(2))+3 ends at index 10,
    // before the "+". Neither the name nor the arguments are checked here.
    int depth = 1;
    while (depth > 0) {
        const QChar c = at(text, i);
        if (c == End)
            return false;
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        ++i;
    }
    index = i;
    return true;
}

QString FormulaEngine::nextArgument(const QString &call, int &index)
{
    QString argument;
    // Starts at 1 because index already stands behind the call's "(". Commas of nested calls lie
    // deeper and do not split: 1,MAX(2,3)) gives 1 and then MAX(2,3).
    int depth = 1;
    for (QChar c = at(call, index); c != End; c = at(call, index)) {
        ++index;
        if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            if (--depth == 0)
                return argument;
        } else if (c == QLatin1Char(',') && depth == 1) {
            return argument;
        }
        argument += c;
    }
    return argument;
}

// Belongs after the syntax check: removing blanks shifts the positions it reports and would turn
// "1 2", which it rejects, into 12.
void FormulaEngine::removeSpaces(QString &text)
{
    // Blanks are what QChar::isSpace says, as everywhere else in the engine.
    text.removeIf([](QChar c) { return c.isSpace(); });
}
