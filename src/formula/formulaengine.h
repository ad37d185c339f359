#pragma once

#include "formula/formulastate.h"
#include "formula/valuelist.h"

#include <QString>
#include <QStringView>

#include <vector>

class Cell;
class QTableWidgetItem;
class Table;

// Turns a cell's entered text into the text the cell shows.
//
// A formula is checked and parsed once into a program, kept with the cell until its text
// changes. The cells a formula reads are resolved first, with an explicit work list, so
// evaluation depth never grows with a chain of references. The value of every formula cell is
// kept until the sheet changes (forgetValues, which the table calls on every change of its
// model). Errors are std::runtime_error carrying the text the cell shows.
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
    // Forgets the values of all formula cells, at once; while an EvaluationScope is open,
    // only when the outermost one closes. The sheet calls it on every change of its model.
    void forgetValues();
    // The same, and forgets which cell stands where: for any change of the sheet but a
    // change of one cell's data.
    void forgetCells();
    // A change reported by the model for item, or for several positions (null).
    void modelChanged(const QTableWidgetItem *item);

    // While one lives, a change that the model reports for the given cell is a change of
    // that cell's data (which leaves every cell where it stands).
    class CellChange
    {
    public:
        explicit CellChange(const Cell *cell);
        ~CellChange();
        Q_DISABLE_COPY_MOVE(CellChange)

    private:
        FormulaEngine *m_engine;
        const Cell *m_previous;
    };

    // Syntax check (formulaengine_syntax.cpp). Texts end with a U+0000.
    int checkParentheses(const QString &text) const;
    int checkNesting(const QString &text) const;
    int checkSyntax(const QString &text, QString &message, int index) const;
    int checkFunctionCall(const QString &call, QString &message) const;

    // Scanners shared by the check, the parser and the function calls.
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

    // Parser (formulaengine.cpp): appends the steps of a checked, blank-free working text to
    // a program. False once a step that fails has been appended (nothing after it runs).
    bool parseExpression(const QString &text, int &index, FormulaProgram &program) const;
    bool parseTerm(const QString &text, int &index, FormulaProgram &program) const;
    bool parseFactor(const QString &text, int &index, FormulaProgram &program) const;
    void parseReference(const QString &reference, FormulaProgram &program) const;
    bool parseFunction(const QString &call, FormulaProgram &program) const;

    // Evaluation (formulaengine.cpp): the value of a program, and of one reference in it.
    double run(FormulaProgram &program);
    double cellValue(Cell *cell, int row, int column);

    // Built-in functions (formulaengine_functions.cpp); values are the call's arguments.
    double callFunction(const FormulaProgram &program, const FormulaProgram::Call &call,
                        const double *values);
    ValueList collectValues(const FormulaProgram &program, const FormulaProgram::Call &call,
                            const double *values);
    static double computeSum(const ValueList &list);
    static double computeProduct(const ValueList &list);
    static double computeMin(const ValueList &list);
    static double computeMax(const ValueList &list);
    static double computeAverage(const ValueList &list);
    static double computeMedian(const ValueList &list);
    static double computeMode(const ValueList &list);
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

    // The function a name calls, as the syntax check accepts it; false for no function.
    static bool functionOf(const QString &name, FormulaProgram::Function &function);
    // A text read as a number, as QString::toDouble reads it; 0 when it is none.
    static double numberOf(QStringView text);

private:
    friend class EvaluationScope;

    // Makes a cell the current cell for as long as it lives; the previous one comes back
    // afterwards, also when an error is thrown.
    class CurrentCell
    {
    public:
        CurrentCell(FormulaEngine *engine, Table *table, int row, int column, int rows, int columns)
            : m_engine(engine)
            , m_saved{engine->m_table, engine->m_row, engine->m_column, engine->m_rows, engine->m_columns}
        {
            engine->m_table = table;
            engine->m_row = row;
            engine->m_column = column;
            engine->m_rows = rows;
            engine->m_columns = columns;
        }
        ~CurrentCell()
        {
            m_engine->m_table = m_saved.table;
            m_engine->m_row = m_saved.row;
            m_engine->m_column = m_saved.column;
            m_engine->m_rows = m_saved.rows;
            m_engine->m_columns = m_saved.columns;
        }
        Q_DISABLE_COPY_MOVE(CurrentCell)

    private:
        FormulaEngine *m_engine;
        struct {
            Table *table;
            int row;
            int column;
            int rows;
            int columns;
        } m_saved;
    };

    // The sheet of a resolution, whose size nothing changes while a formula is resolved.
    struct Sheet {
        Table *table;
        int rows;
        int columns;
    };

    // A formula cell on the work list of a resolution, with the cells it reads still to see.
    struct Pending {
        FormulaState *state;
        int row;
        int column;
        qsizetype read;     // the read whose cells are being gone through
        int nextRow;        // the next position within it (row -1: not started)
        int nextColumn;
        bool readsItself;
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

    // The cell at (row, column) of table, or null; no cell outside the sheet.
    static Cell *cellAt(const Table *table, int row, int column);
    bool isKnown(const FormulaState &state) const { return state.generation == m_generation; }

    // Resolving formula cells (formulaengine_resolve.cpp).
    void resolve(Table *table, Cell *cell, int row, int column);
    bool prepare(const Cell &cell, FormulaState &state);
    bool nextRead(const Sheet &sheet, Pending &pending, Cell *&next, int &row, int &column) const;
    void evaluate(const Sheet &sheet, const Pending &pending);
    void setResult(FormulaState &state, double value, const QString *error);
    void openScope();
    void closeScope();

    void parse(const Cell &cell, FormulaState &state) const;
    void findCells(const Table *table, FormulaProgram &program, int rows, int columns) const;
    void appendRange(ValueList &list, const FormulaProgram::Block &block);
    double valueOf(Cell *cell, int row, int column);
    bool readsCurrentCellByName(const FormulaProgram &program, const Cell &cell) const;
    static void findNames(QStringView text, FormulaProgram &program);

    Table *m_table = nullptr;
    int m_row = 0;
    int m_column = 0;
    // The size of the current cell's sheet while it is evaluated.
    int m_rows = 0;
    int m_columns = 0;

    // Values of formula cells hold while their generation is this one.
    quint64 m_generation = 1;
    // Cells looked up by position stay where they are while their generation is this one.
    quint64 m_cellGeneration = 1;
    const Cell *m_changingCell = nullptr;
    quint64 m_visits = 0;
    int m_openScopes = 0;
    bool m_forgetOnClose = false;

    // Room for the work lists of resolve, kept between resolutions.
    std::vector<Pending> m_work;
    std::vector<FormulaState *> m_group;

};
