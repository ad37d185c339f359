#pragma once

#include <QList>

// The values an aggregate works on, in order. The positions of a range that lie outside the
// sheet are zeros that count as values but are not stored one by one: a run of them is stored
// as one zero, at its place, and the rest of the run is only counted. For SUM, PRODUCT, MIN and
// MAX a run of zeros acts exactly like one zero; AVERAGE, MEDIAN and MODE add the counted ones.
class ValueList
{
public:
    void append(double value)
    {
        m_values.append(value);
        m_lastIsRun = false;
    }

    void appendZeros(double count)
    {
        if (count <= 0.0)
            return;
        if (m_lastIsRun) {
            m_extraZeros += count;
        } else {
            m_values.append(0.0);
            m_extraZeros += count - 1.0;
        }
        m_lastIsRun = true;
    }

    // The stored values, one zero standing for each run.
    const QList<double> &values() const { return m_values; }
    // The zeros of the runs beyond the one stored for each.
    double extraZeros() const { return m_extraZeros; }
    bool isEmpty() const { return m_values.isEmpty(); }
    // The number of values, every zero of the runs included.
    double size() const { return double(m_values.size()) + m_extraZeros; }

private:
    QList<double> m_values;
    double m_extraZeros = 0.0;
    bool m_lastIsRun = false;
};
