#pragma once

#include <QString>
#include <QVarLengthArray>
#include <QtGlobal>

#include <memory>
#include <vector>

class Cell;

// A formula checked and parsed once (formulaengine.cpp): what a faulty one shows, or the
// steps that evaluate a sound one, with its references decoded to positions.
struct FormulaProgram {
    enum class Op : quint8 {
        Number,     // push number
        Reference,  // push the value of the cell at (row, column), reads[index], after the loop check
        Positive,   // the top value v becomes 0 + v: every expression starts from 0
        Add,
        Subtract,
        Multiply,
        Divide,
        Call,       // replace the arguments of calls[index] (the last values) by its result
        Fail,       // throw failures[index]
    };

    struct Step {
        Op op;
        int index;
        union {
            double number;
            struct {
                int row;
                int column;
            } cell;
        };
    };

    // A block of the sheet that the formula reads; one cell is a block of one.
    struct Block {
        int top;
        int left;
        int bottom;
        int right;
    };

    enum class Function : quint8 {
        Sin, Cos, Tan, Cot, Fabs, Log, Log10, Sqrt, Pow, Row, Column, Pi,
        Sum, Product, Min, Max, Average, Median, Mode
    };

    // How an aggregate takes one argument: its value, or the cells of the range it is.
    struct Argument {
        enum Kind : quint8 { Value, Range, RangeOfNoCells } kind;
        Block block;
    };

    struct Call {
        Function function;
        int arguments;      // how many values it takes from the top
        int firstArgument;  // its entries in arguments, for an aggregate
    };

    // The cells that this formula names for the loop check of a formula that reads it: each
    // name whose first place in the entered text, ignoring case, is neither preceded by a
    // letter nor followed by a digit. Too many names to list: the text is searched instead.
    struct Name {
        int row;
        int column;
    };

    // What an evaluation touches comes first; a short formula has room for all of it here.
    bool sound = false;
    bool searchNames = false;
    int depth = 1;                    // room the evaluation needs for values
    // The cell at each one-cell read, or null, while the engine's cell generation is cellsFound.
    quint64 cellsFound = 0;
    QVarLengthArray<Block, 2> reads;  // every reference and every range an aggregate expands
    QVarLengthArray<Cell *, 2> cells;
    QVarLengthArray<Name, 2> names;
    QVarLengthArray<Step, 4> steps;

    // What only some formulas have: calls, failing steps, a syntax error.
    struct Rest {
        std::vector<Call> calls;
        std::vector<Argument> arguments;
        std::vector<QString> failures;
        QString message;              // what a faulty formula shows
    };
    std::unique_ptr<Rest> rest;
    Rest &more()
    {
        if (!rest)
            rest = std::make_unique<Rest>();
        return *rest;
    }
};

// What the formula engine keeps for one formula cell: its program, built from the entered
// text on first use, and its last value while the sheet has not changed since.
struct FormulaState {
    quint64 generation = 0;  // the value holds while this is the engine's generation
    double value = 0.0;      // 0 for an error
    // Bookkeeping of one resolution (formulaengine_resolve.cpp).
    quint64 visit = 0;
    int index = 0;
    int lowLink = 0;
    bool parsed = false;
    bool failed = false;     // the value is an error: error is what the cell shows
    FormulaProgram program;
    QString error;
};
