#include "sheet/sortparameters.h"

#include "sheet/table.h"

#include <QRegularExpression>

SortParameters::SortParameters(const QTableWidgetSelectionRange &range, const QList<int> &keys,
                               const QList<bool> &ascending, int sortColumns, Qt::CaseSensitivity caseSensitivity,
                               const QString &customOrderText)
    : m_range(range)
    , m_keys(keys)
    , m_ascending(ascending)
    , m_sortColumns(sortColumns)
    , m_caseSensitivity(caseSensitivity)
{
    if (!customOrderText.isEmpty()) {
        static const QRegularExpression separator(QStringLiteral("\\s*,\\s*"));
        m_customOrder = customOrderText.split(separator, Qt::KeepEmptyParts);
    }
}

bool SortParameters::operator()(int a, int b) const
{
    if (!m_table || m_keys.isEmpty())
        return false;
    return compareLines(lineKeys(a), lineKeys(b)) < 0;
}

int SortParameters::compare(const QString &a, const QString &b) const
{
    return compareKeys(key(a), key(b));
}

QList<SortParameters::Key> SortParameters::lineKeys(int line, QHash<QString, int> *positions) const
{
    QList<Key> keys;
    keys.reserve(m_keys.size());
    for (const int k : m_keys) {
        const QString text = m_sortColumns ? m_table->cellText(k, line, Qt::DisplayRole)
                                           : m_table->cellText(line, k, Qt::DisplayRole);
        keys.append(key(text, positions));
    }
    return keys;
}

SortParameters::Key SortParameters::key(const QString &text, QHash<QString, int> *positions) const
{
    if (m_customOrder.isEmpty())
        return {text, -1};
    if (!positions)
        return {text, customOrderPosition(text)};
    auto found = positions->constFind(text);
    if (found == positions->constEnd())
        found = positions->insert(text, customOrderPosition(text));
    return {text, found.value()};
}

int SortParameters::compareLines(const QList<Key> &a, const QList<Key> &b) const
{
    int result = 0;
    for (qsizetype i = 0; i < m_keys.size() && result == 0; ++i) {
        result = compareKeys(a.at(i), b.at(i));
        if (!m_ascending.value(i, true))
            result = -result;
    }
    return result;
}

int SortParameters::compareKeys(const Key &a, const Key &b) const
{
    if (m_customOrder.isEmpty())
        return QString::compare(a.text, b.text, m_caseSensitivity);
    if (a.position == b.position)
        return 0;
    if (b.position == -1)
        return -1;
    if (a.position == -1)
        return 1;
    return a.position < b.position ? -1 : 1;
}

int SortParameters::customOrderPosition(const QString &text) const
{
    // The text comes from a cell: one that is no expression on its own must not reach past
    // the anchors, and a match the matcher gives up on (its limits stop runaway
    // backtracking) is no match.
    const QRegularExpression::PatternOptions options = m_caseSensitivity == Qt::CaseInsensitive
        ? QRegularExpression::CaseInsensitiveOption
        : QRegularExpression::NoPatternOption;
    if (!QRegularExpression(text, options).isValid())
        return -1;
    // A runaway match is given up far sooner than at the matcher's own limit, so that a sheet
    // of many such texts still sorts at once; a word of a custom order takes a few steps.
    static const QString matchLimit = QStringLiteral("(*LIMIT_MATCH=20000)");
    const QRegularExpression pattern(matchLimit + QRegularExpression::anchoredPattern(text), options);
    if (!pattern.isValid())
        return -1;
    for (qsizetype i = 0; i < m_customOrder.size(); ++i) {
        const QString &word = m_customOrder.at(i);
        const QRegularExpressionMatch match = pattern.match(word);
        if (match.hasMatch() && match.capturedStart() == 0 && match.capturedEnd() == word.size())
            return int(i);
    }
    return -1;
}
