#pragma once

#include <vector>

// The values an aggregate works on, in order. The positions of a range that lie outside the
// sheet are zeros that count as values but are never stored one by one: a run of them is one
// entry with its count. (For every aggregate, a run of zeros acts like a single zero, except
// where the number of values matters.)
class ValueList
{
public:
    struct Entry {
        double value;
        double count; // 1 for a value, the length for a run of zeros
    };

    void append(double value)
    {
        m_entries.push_back({value, 1.0});
        m_size += 1.0;
        m_lastIsRun = false;
    }

    void appendZeros(double count)
    {
        if (count <= 0.0)
            return;
        if (m_lastIsRun)
            m_entries.back().count += count;
        else
            m_entries.push_back({0.0, count});
        m_size += count;
        m_lastIsRun = true;
    }

    const std::vector<Entry> &entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.empty(); }
    // The number of values, zeros of the runs included.
    double size() const { return m_size; }

private:
    std::vector<Entry> m_entries;
    double m_size = 0.0;
    bool m_lastIsRun = false;
};
