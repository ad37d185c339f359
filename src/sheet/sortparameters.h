#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTableWidgetSelectionRange>

class Table;

// One sort of a block: rows reordered by key columns, or columns by key rows, each key
// ascending or descending, with or without case, optionally in a custom order of words.
// It is also the less-than of the sort: line a before line b.
class SortParameters
{
public:
    // A non-empty custom order text is split at commas with any white space around them,
    // keeping empty words.
    SortParameters(const QTableWidgetSelectionRange &range, const QList<int> &keys, const QList<bool> &ascending,
                   int sortColumns, Qt::CaseSensitivity caseSensitivity, const QString &customOrderText);

    // Whether line a (a row, or a column when columns are sorted) comes before line b, their
    // keys read from the table; false without a table or keys.
    bool operator()(int a, int b) const;
    // Negative, 0 or positive: the plain comparison of the texts, or of their places in the
    // custom order when there is one (the unlisted after the listed, all equal).
    int compare(const QString &a, const QString &b) const;

    // What one key text is compared by: the text itself, or with a custom order its place in
    // it (-1 unlisted).
    struct Key
    {
        QString text;
        int position = -1;
    };
    // The keys of one line in priority order, their shown values read from the table. Places
    // already found for a text are taken from (and new ones added to) positions when given.
    QList<Key> lineKeys(int line, QHash<QString, int> *positions = nullptr) const;
    Key key(const QString &text, QHash<QString, int> *positions = nullptr) const;
    // The keys of two lines compared in priority order, a descending key reversed.
    int compareLines(const QList<Key> &a, const QList<Key> &b) const;
    // The index of the first custom order word that text, taken as a regular expression,
    // matches whole; -1 when none does, when the text is no valid expression, and when the
    // matcher gives up on it.
    int customOrderPosition(const QString &text) const;

    Table *m_table = nullptr;
    QTableWidgetSelectionRange m_range;
    QList<int> m_keys;
    QList<bool> m_ascending;
    int m_sortColumns;
    Qt::CaseSensitivity m_caseSensitivity;
    QStringList m_customOrder;

private:
    int compareKeys(const Key &a, const Key &b) const;
};
