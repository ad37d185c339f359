#pragma once

#include "formula/valuelist.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class Table;

// Turns a cell's entered text into the text the cell shows.
//
// A formula is checked, then evaluated by recursive descent over doubles. The cells a formula
// reads are resolved first, with an explicit work list, so evaluation depth never grows with a
// chain of references; each formula cell is evaluated at most once while an EvaluationScope is
// open. Errors are std::runtime_error carrying the text the cell shows.
class FormulaEngine
{
public:
    // Deepest nesting of parentheses (and function calls) inside one formula.
    static constexpr int MaxNesting = 100;
    // What a cell shows when its formula reads itself, through any number of cells.
    static constexpr char LoopError[] = "Error: This formula makes an infinite loop";

    static FormulaEngine *instance();
    static bool isFormula(const QString &text);

    QString evaluateCell(Table *table, int row, int column);

    // Syntax check (formulaengine_syntax.cpp). Texts end with a U+0000.
    int checkParentheses(const QString &text) const;
    int checkNesting(const QString &text) const;
    int checkSyntax(const QString &text, QString &message, int index) const;
    int checkFunctionCall(const QString &call, QString &message) const;

    // Scanners shared by the check, the evaluator and the function calls.
    static void skipSpaces(const QString &text, int &index);
    static bool isOpenParenthesis(const QString &text, int &index);
    static bool isCloseParenthesis(const QString &text, int &index);
    static bool isOperator(const QString &text, int &index);
    static bool isNumber(const QString &text, int &index);
    static bool isCell(const QString &text, int &index);
    static bool isRange(const QString &text, int &index);
    static bool isFunction(const QString &text, int &index);
    static QString nextArgument(const QString &call, int &index);
    static void removeSpaces(QString &text);

    // Evaluator (formulaengine.cpp).
    double parseExpression(const QString &text, int &index);
    double parseTerm(const QString &text, int &index);
    double parseFactor(const QString &text, int &index);
    double cellValue(const QString &reference);

    // Built-in functions (formulaengine_functions.cpp).
    double callFunction(const QString &call);
    ValueList collectValues(const QStringList &texts, const QList<double> &values);
    double computeSum(const QStringList &texts, const QList<double> &values);
    double computeProduct(const QStringList &texts, const QList<double> &values);
    double computeMin(const QStringList &texts, const QList<double> &values);
    double computeMax(const QStringList &texts, const QList<double> &values);
    double computeAverage(const QStringList &texts, const QList<double> &values);
    double computeMedian(const QStringList &texts, const QList<double> &values);
    double computeMode(const QStringList &texts, const QList<double> &values);
    static double computeSin(double degrees);
    static double computeCos(double degrees);
    static double computeTan(double degrees);
    static double computeCot(double degrees);
    static double computeFabs(double x);
    static double computeLog(double x);
    static double computeLog10(double x);
    static double computeSqrt(double x);
    static double computePow(double x, double y);
    double computeRow() const;
    double computeColumn() const;
    static double computePi();

private:
    friend class EvaluationScope;

    // One position of one sheet.
    struct CellKey {
        Table *table;
        int row;
        int column;
        bool operator==(const CellKey &other) const
        {
            return table == other.table && row == other.row && column == other.column;
        }
        friend size_t qHash(const CellKey &key, size_t seed)
        {
            return qHashMulti(seed, key.table, key.row, key.column);
        }
    };

    // What a formula cell evaluates to: its full value (0 for an error) and its shown text.
    struct Result {
        double value;
        QString shown;
    };

    // A block of the sheet that a formula reads (one cell is a block of one), clipped to the sheet.
    struct Read {
        int top, left, bottom, right;
    };

    // A formula cell waiting on the work list, with the cells it reads still to be resolved.
    struct Pending;

    // Makes a cell the current cell for as long as it lives; the previous one comes back
    // afterwards, also when an error is thrown.
    class CurrentCell
    {
    public:
        CurrentCell(FormulaEngine *engine, const CellKey &key)
            : m_engine(engine)
            , m_saved{engine->m_table, engine->m_row, engine->m_column}
        {
            engine->m_table = key.table;
            engine->m_row = key.row;
            engine->m_column = key.column;
        }
        ~CurrentCell()
        {
            m_engine->m_table = m_saved.table;
            m_engine->m_row = m_saved.row;
            m_engine->m_column = m_saved.column;
        }
        Q_DISABLE_COPY_MOVE(CurrentCell)

    private:
        FormulaEngine *m_engine;
        CellKey m_saved;
    };

    FormulaEngine() = default;

    // Letters then digits, as a reference begins (formulaengine_syntax.cpp).
    static bool skipReference(const QString &text, int &i);

    // The end of every working text, call text and argument text.
    static constexpr QChar End = QChar(0);

    // The character at index, U+0000 past the end: every text ends there anyway.
    static QChar at(const QString &text, int index)
    {
        return index >= 0 && index < text.size() ? text.at(index) : QChar(0);
    }

    // Evaluation results (formulaengine_resolve.cpp).
    Result resolve(const CellKey &key);
    bool prepare(const CellKey &key, Pending &pending);
    bool nextRead(Pending &pending, CellKey &next) const;
    void evaluate(Pending &pending);
    void openScope();
    void closeScope();

    void recordRead(int top, int left, int bottom, int right);
    void appendRange(ValueList &list, int top, int left, int bottom, int right);
    double valueAt(int row, int column);
    double valueOf(const QString &entered, int row, int column);

    Table *m_table = nullptr;
    int m_row = 0;
    int m_column = 0;

    // While not null, the evaluator only notes which cells it would read.
    QList<Read> *m_reads = nullptr;
    int m_openScopes = 0;
    QHash<CellKey, Result> m_results;
};
