// Benchmarks of Find Next over the largest sheets, with no match anywhere.
#include "bench.h"
#include "sheet/table.h"

#include <QElapsedTimer>
#include <QtTest>

#include <memory>

// Times searches that fail, so that every pass has to go through a whole sheet. Two sheets are
// filled once, before the first benchmark, and shared by all of them; the searches must therefore
// leave the cells alone. Each search starts from A1, and the current cell is compared afterwards:
// had anything matched, it would have moved, and later passes would have started elsewhere.
class BenchFind : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void formulasInValues();
    void formulasAsEntered();
    void textsInValues();
    void textsAsEntered();

private:
    std::unique_ptr<Table> m_formulas;
    std::unique_ptr<Table> m_texts;
};

// The sheets are filled once: the text sheet alone has some 16.8 million cells (about 11 GB).
void BenchFind::initTestCase()
{
    QElapsedTimer timer;
    timer.start();

    // 32767 x 26, every cell a formula that reads the cell above it (the top row: ROW()).
    m_formulas = std::make_unique<Table>();
    m_formulas->newSheet(Table::MaxRows, 26);
    {
        const Table::ChangeBatch batch(m_formulas.get());
        QString column;
        for (int c = 0; c < 26; ++c) {
            Table::encodeColumn(column, c);
            m_formulas->setCellText(0, c, QStringLiteral("=ROW()"));
            // Rows count from 0 here but from 1 in formulas, so r names the row above: for C3, r
            // is 2, the text is "=C2+1" and the value 3.
            for (int r = 1; r < Table::MaxRows; ++r)
                m_formulas->setCellText(r, c, QStringLiteral("=%1%2+1").arg(column).arg(r));
        }
    }
    m_formulas->setCurrentCell(0, 0);
    qInfo("formula sheet filled in %lld ms", timer.restart());

    // 32767 x 512, every cell a short text.
    m_texts = std::make_unique<Table>();
    m_texts->newSheet(Table::MaxRows, 512);
    {
        // The braces end the batch before the current cell is set and the time is read.
        const Table::ChangeBatch batch(m_texts.get());
        for (int r = 0; r < Table::MaxRows; ++r)
            for (int c = 0; c < 512; ++c)
                m_texts->setCellText(r, c, QStringLiteral("text %1").arg(c));
    }
    m_texts->setCurrentCell(0, 0);
    qInfo("text sheet filled in %lld ms", timer.restart());
}

void BenchFind::cleanupTestCase()
{
    m_texts.reset();
    m_formulas.reset();
}

void BenchFind::formulasInValues()
{
    QBENCHMARK {
        m_formulas->findNext(QStringLiteral("x"), Qt::CaseInsensitive, true);
    }
    QCOMPARE(m_formulas->currentRow(), 0);
    QCOMPARE(m_formulas->currentColumn(), 0);
}

void BenchFind::formulasAsEntered()
{
    QBENCHMARK {
        m_formulas->findNext(QStringLiteral("#"), Qt::CaseInsensitive, false);
    }
    QCOMPARE(m_formulas->currentRow(), 0);
}

void BenchFind::textsInValues()
{
    QBENCHMARK {
        m_texts->findNext(QStringLiteral("#"), Qt::CaseInsensitive, true);
    }
    QCOMPARE(m_texts->currentRow(), 0);
    QCOMPARE(m_texts->currentColumn(), 0);
}

void BenchFind::textsAsEntered()
{
    // Every cell holds a lower-case "text N", so only the case-sensitive comparison keeps "T" from
    // matching in the first cells.
    QBENCHMARK {
        m_texts->findNext(QStringLiteral("T"), Qt::CaseSensitive, false);
    }
    QCOMPARE(m_texts->currentRow(), 0);
}

PELLICOR_BENCH_SUITE(BenchFind)
#include "bench_find.moc"
