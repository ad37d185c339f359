// The document file: magic number, sheet size, one entry per cell, the end marker, pictures.
#include "sheet/table.h"

#include "dialogs/plainwarning.h"
#include "formula/formulaengine.h"
#include "sheet/cell.h"
#include "sheet/cellrecord.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include <QSignalBlocker>

namespace {

constexpr quint32 MagicNumber = 0x93FE584F;
constexpr qint16 EndOfCells = -1;

// The wait cursor over the table while a document is written or read.
class WaitCursor
{
public:
    explicit WaitCursor(QWidget *widget) : m_widget(widget) { m_widget->setCursor(Qt::WaitCursor); }
    ~WaitCursor() { m_widget->unsetCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    QWidget *m_widget;
};

// The device's own reason, or fallback when the device only knows that something failed.
QString reasonOf(const QFileDevice &file, const QString &fallback)
{
    const QString reason = file.errorString();
    if (file.error() == QFileDevice::NoError || reason.isEmpty() || reason == QFile().errorString())
        return fallback;
    return reason;
}

} // namespace

bool Table::writeFile(const QString &fileName)
{
    const auto fail = [this, &fileName](const QString &reason) {
        plainWarning(this, tr("Saving Failed"), tr("Cannot write to file %1:\n%2").arg(fileName, reason));
        return false;
    };

    // Sizes and positions are 16-bit fields: a larger sheet would read back as another document.
    if (!isSizeAllowed(rowCount(), columnCount())) {
        return fail(tr("The sheet has %1 rows and %2 columns; a document holds at most %3 rows and %4 columns.")
                        .arg(rowCount()).arg(columnCount()).arg(MaxRows).arg(MaxColumns));
    }

    // The file is replaced only once it has been written completely. Where the directory
    // refuses the temporary file beside it, a file the user may write is written in place.
    QSaveFile file(fileName);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return fail(reasonOf(file, tr("The file cannot be opened for writing.")));

    QString error;
    {
        const WaitCursor wait(this);
        QDataStream out(&file);
        out.setVersion(QDataStream::Qt_4_2);

        out << MagicNumber << qint16(rowCount()) << qint16(columnCount());
        const int rows = rowCount();
        const int columns = columnCount();
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                if (const Cell *cell = static_cast<const Cell *>(item(row, column)))
                    out << qint16(row) << qint16(column) << *cell;
            }
        }
        out << EndOfCells;

        writeGraphics(out);

        if (out.status() != QDataStream::Ok) {
            error = reasonOf(file, tr("The document could not be written completely."));
            file.cancelWriting();
        } else if (!file.commit()) {
            error = reasonOf(file, tr("The written document could not take the place of the file."));
        }
    }
    if (!error.isEmpty())
        return fail(error);
    return true;
}

bool Table::readFile(const QString &fileName)
{
    const auto fail = [this, &fileName](const QString &reason) {
        plainWarning(this, tr("Reading Failed"), tr("Cannot read the file %1 :\n%2").arg(fileName, reason));
        return false;
    };

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return fail(reasonOf(file, tr("The file cannot be opened for reading.")));

    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_4_2);
    quint32 magic = 0;
    in >> magic;
    if (in.status() != QDataStream::Ok || magic != MagicNumber) {
        plainWarning(this, tr("Bad File"), tr("Unknown file format!"));
        return false;
    }

    // Nothing of the document changes before the stored size is known to fit. A file cut
    // short reads zeros; a count below 1 gives a sheet without rows or columns.
    qint16 storedRows = 0;
    qint16 storedColumns = 0;
    in >> storedRows >> storedColumns;
    const int rows = qMax<int>(storedRows, 0);
    const int columns = qMax<int>(storedColumns, 0);
    if (!isSizeAllowed(rows, columns)) {
        return fail(tr("The file asks for a sheet of %1 rows and %2 columns; the program holds at most "
                       "%3 rows, %4 columns and %5 cells.")
                        .arg(rows).arg(columns).arg(MaxRows).arg(MaxColumns).arg(MaxPositions));
    }

    int cellsRead = 0;
    bool endOfCellsRead = false;
    bool picturesRead = false;
    {
        const WaitCursor wait(this);
        newSheet(rows, columns);
        {
            // The read is reported as one change at its end, not once per cell; the view
            // repaints then too.
            const QSignalBlocker blocker(this);
            const QSignalBlocker modelBlocker(model());
            CellRecordReader records(in);

            // A file that ends early keeps what was read; a corrupt record ends the reading.
            while (!in.atEnd() && in.status() == QDataStream::Ok) {
                qint16 row = 0;
                in >> row;
                if (row == EndOfCells) {
                    endOfCellsRead = true;
                    break;
                }
                qint16 column = 0;
                in >> column;
                // A position cut short is no entry: it would replace a cell read before.
                if (in.status() != QDataStream::Ok)
                    break;
                Cell *cell = new Cell;
                records.read(*cell);
                if (contains(row, column)) {
                    cellsRead += item(row, column) == nullptr;
                    setItem(row, column, cell);
                } else {
                    delete cell;
                }
            }

            // A record of a kind this program does not know, or one cut short, ends the
            // pictures; what was read before it stays.
            if (endOfCellsRead)
                picturesRead = readGraphics(in);
        }
        // The model told nobody of the cells placed.
        FormulaEngine::instance()->forgetCells();
        someThingChanged();
    }

    // Complete: the end marker and every picture were read, and the stream never ran past
    // the end of the file (inside the header, an entry or a record) nor met corrupt data.
    if (!endOfCellsRead || !picturesRead || in.status() != QDataStream::Ok) {
        plainWarning(this, tr("Damaged File"),
                     tr("The file %1 is damaged: only part of it could be read.\nCells read: %2.")
                         .arg(fileName).arg(cellsRead));
    }
    return true;
}
