/*
 * Drives MainWindow through the life of a document, from new and open to save and close, with the
 * questions and warnings that come up on the way. A modal dialog blocks the call that opened it,
 * so a test first queues answers in a ModalAnswerer, in the order in which the dialogs will
 * appear, and then starts the action. Afterwards it checks what the window shows, chiefly the
 * modified flag, the title and the Save action, along with the sheet and the files on disk. init
 * gives each test row a new window and a temporary working directory, and cleanup removes both.
 */
#include "app/mainwindow.h"
#include "dialogs/newfiledialog.h"
#include "modalanswerer.h"
#include "sheet/cell.h"
#include "sheet/table.h"
#include "testsupport.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

// Sets the size dialog's spin boxes and presses OK (rows 0: Cancel).
ModalAnswerer::Answer newDialogAnswer(int rows, int columns)
{
    // Captures by value, since the lambda runs after this function has returned.
    return [rows, columns](QWidget *widget) {
        NewFileDialog *dialog = qobject_cast<NewFileDialog *>(widget);
        if (!dialog) {
            // The dialog is dismissed before QFAIL, which returns from the lambda; left open, it
            // would keep the test waiting.
            ModalAnswerer::clickButton(widget, QMessageBox::Cancel);
            QFAIL("expected the New dialog");
        }
        if (rows == 0) {
            dialog->buttonBox->button(QDialogButtonBox::Cancel)->click();
            return;
        }
        dialog->rowsSpinBox->setValue(rows);
        dialog->columnsSpinBox->setValue(columns);
        dialog->buttonBox->button(QDialogButtonBox::Ok)->click();
    };
}

// Compared with the whole text of a box. Some tests also use it to pick this question out from
// other boxes, such as the warning about a failed save.
const QString Question = QStringLiteral("This document has been modified.\nDo you want to save it?");

} // namespace

class TestDocuments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newWindowTitle();
    void modifiedFlag_data();
    void modifiedFlag();
    void closing_data();
    void closing();
    void questionButtons();

    void newFile();
    void newFileQuestionAndDialogCancel();
    void newFileRefusesOversizedSheet_data();
    void newFileRefusesOversizedSheet();

    void openShowsNameOnly();
    void nameWithPlaceholder_data();
    void nameWithPlaceholder();
    void openAsksFirst_data();
    void openAsksFirst();
    void openFailureKeepsDocument();
    void openRefreshesWindowOnce();
    void openDamagedDocument_data();
    void openDamagedDocument();

    void saveAsNames_data();
    void saveAsNames();
    void saveAsAsksBeforeReplacingAppendedName_data();
    void saveAsAsksBeforeReplacingAppendedName();
    void saveAsTypedExistingNameAsksOnce();
    void saveOfUntitledGoesThroughSaveAs();
    void saveClearsMarkAndDisablesAction();
    void undoToSavedStateKeepsMark();
    void replaceQuestionShowsNameAsTyped();

    void typedTextIsCommittedFirst_data();
    void typedTextIsCommittedFirst();

    void statusBarTexts_data();
    void statusBarTexts();

private:
    void makeModifiedDocument(); // saved as start.plv, then edited
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // The title as the window system gets it, with Qt's [*] placeholder turned into a star or into
    // nothing; windowTitle() still contains the placeholder. windowHandle() is null until the
    // native window exists, so this relies on init having shown the window.
    QString shownTitle() const { return m_window->windowHandle()->title(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_oldCurrent;
    MainWindow *m_window = nullptr;
    Table *m_table = nullptr;
};

// Runs once before the first test. The C locale keeps number formatting independent of the
// machine, and the working directory is noted here because init changes it for each row.
void TestDocuments::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    m_oldCurrent = QDir::currentPath();
}

void TestDocuments::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The file dialogs open on the working directory.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    // Made after the change of directory, so that relative names typed into a file dialog, such as
    // start.plv, end up in the temporary directory.
    m_window = new MainWindow;
    m_table = m_window->table();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestDocuments::cleanup()
{
    // A test may end with a modified document. Deleting the window sends no close event, so the
    // save question does not come up here, where nothing would answer it.
    delete m_window;
    m_window = nullptr;
    // Leaves the directory before it is deleted: some systems refuse to remove the working
    // directory, and relative paths would point nowhere afterwards.
    QDir::setCurrent(m_oldCurrent);
    m_dir.reset();
}

// Leaves A1 saved in start.plv and B2 as an edit that exists in the window alone, so a test can
// tell by B2 whether the edit was kept, written or dropped. The answerer is local: its Save As
// dialog does not show up in the counts of the answerer that a test creates afterwards.
void TestDocuments::makeModifiedDocument()
{
    ModalAnswerer answerer;
    answerer.then(fileDialogAnswer(QStringLiteral("start.plv")));
    m_table->setCellText(0, 0, QStringLiteral("saved"));
    QVERIFY(m_window->saveAs());
    m_table->setCellText(1, 1, QStringLiteral("unsaved"));
    QVERIFY(m_window->isWindowModified());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("start.plv[*] - Pellicor"));
}

void TestDocuments::newWindowTitle()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Untitled[*] - Pellicor"));
    QCOMPARE(shownTitle(), QStringLiteral("Untitled - Pellicor"));
    QVERIFY(!m_window->isWindowModified());
    m_table->setCellText(2, 2, QStringLiteral("first edit"));
    QVERIFY(m_window->isWindowModified());
    QCOMPARE(shownTitle(), QStringLiteral("Untitled* - Pellicor"));
}

// One row per event of the modified flag; every row starts from start.plv with an unsaved edit,
// or from a fresh untitled window ("fresh"). Save is enabled exactly while the flag is set.
void TestDocuments::modifiedFlag_data()
{
    // The event is a small command that modifiedFlag takes apart: a leading "fresh " skips
    // makeModifiedDocument, and the rest picks the branch. The title column leaves out the "[*] -
    // Pellicor" that the test adds.
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("title");
    QTest::newRow("fresh window") << "fresh none" << false << "Untitled";
    QTest::newRow("edit") << "edit" << true << "start.plv";
    QTest::newRow("data format of an existing cell") << "format" << true << "start.plv";
    QTest::newRow("undo") << "undo" << true << "start.plv";
    // A new sheet counts as modified although nothing has been typed into it, even when it
    // replaces an untouched one. A successful Open ends unmodified.
    QTest::newRow("new accepted") << "new" << true << "Untitled";
    QTest::newRow("new accepted on a fresh window") << "fresh new" << true << "Untitled";
    QTest::newRow("open succeeded") << "open" << false << "other.plv";
    QTest::newRow("open succeeded on a fresh window") << "fresh open" << false << "other.plv";
    QTest::newRow("save succeeded") << "save" << false << "start.plv";
    QTest::newRow("save as succeeded") << "save as" << false << "copy.plv";
    QTest::newRow("new cancelled") << "new cancelled" << true << "start.plv";
    QTest::newRow("open cancelled") << "open cancelled" << true << "start.plv";
    QTest::newRow("open failed") << "open failed" << true << "start.plv";
    QTest::newRow("open failed on a fresh window") << "fresh open failed" << false << "Untitled";
    QTest::newRow("save as cancelled") << "save as cancelled" << true << "start.plv";
    QTest::newRow("save failed") << "save failed" << true << "start.plv";
}

void TestDocuments::modifiedFlag()
{
    QFETCH(QString, event);
    QFETCH(bool, modified);
    QFETCH(QString, title);

    QVERIFY(writeDocument(path(QStringLiteral("other.plv")), 4, 4, {"D4|other"}));
    QVERIFY(writeBytes(path(QStringLiteral("bad.plv")), "not a document"));

    // The prefix has 6 characters, which mid(6) cuts off: "fresh open failed" becomes "open
    // failed" and shares its branch with the row for a modified document.
    const bool fresh = event.startsWith(QLatin1String("fresh "));
    if (fresh)
        event = event.mid(6);
    else
        makeModifiedDocument();

    ModalAnswerer answerer;
    if (event == "none") {
    } else if (event == "edit") {
        m_table->setCellText(5, 5, QStringLiteral("more"));
    } else if (event == "format") {
        // Saving clears the flag first. Otherwise the edit from makeModifiedDocument would already
        // have set it, and the format change would prove nothing.
        QVERIFY(m_window->save());
        m_table->setCellEditorType(1, 1, DateEditor);
    } else if (event == "undo") {
        m_table->undoStack()->push(new QUndoCommand(QStringLiteral("step")));
        QVERIFY(m_window->save());
        // After the save F6 gets a text and is emptied again: its text is back at the saved value,
        // and the flag has to stay set all the same.
        m_table->setCellText(5, 5, QStringLiteral("x"));
        m_table->setCellText(5, 5, QString());
    } else if (event == "new") {
        // A fresh window has nothing to save and asks no question. An answer queued for it would
        // go to the size dialog instead.
        if (!fresh)
            answerer.thenButton(QMessageBox::No);
        answerer.then(newDialogAnswer(10, 10));
        QVERIFY(m_window->newFile());
    } else if (event == "open") {
        if (!fresh)
            answerer.thenButton(QMessageBox::No);
        answerer.then(fileDialogAnswer(QStringLiteral("other.plv")));
        QVERIFY(m_window->open());
    } else if (event == "save") {
        QVERIFY(m_window->save());
    } else if (event == "save as") {
        answerer.then(fileDialogAnswer(QStringLiteral("copy")));
        QVERIFY(m_window->saveAs());
    } else if (event == "new cancelled") {
        answerer.thenButton(QMessageBox::No);
        answerer.then(newDialogAnswer(0, 0));
        QVERIFY(!m_window->newFile());
    } else if (event == "open cancelled") {
        answerer.thenButton(QMessageBox::No);
        answerer.then(fileDialogAnswer(QString()));
        QVERIFY(!m_window->open());
    } else if (event == "open failed") {
        if (!fresh)
            answerer.thenButton(QMessageBox::No);
        // Given a path, open() goes without the file dialog but still asks about a modified
        // document first.
        QVERIFY(!m_window->open(path(QStringLiteral("bad.plv"))));
    } else if (event == "save as cancelled") {
        answerer.then(fileDialogAnswer(QString()));
        QVERIFY(!m_window->saveAs());
    } else if (event == "save failed") {
        // A directory takes over the document's name, so the write fails for any user, as
        // permissions play no part in it.
        QVERIFY(QFile::remove(path(QStringLiteral("start.plv"))));
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("start.plv")));
        QVERIFY(!m_window->save());
        QCOMPARE(answerer.boxes.last().title, QStringLiteral("Saving Failed"));
    } else {
        QFAIL("unknown event");
    }

    QCOMPARE(m_window->isWindowModified(), modified);
    QCOMPARE(findAction(*m_window, QStringLiteral("&Save"))->isEnabled(), modified);
    QCOMPARE(m_window->windowTitle(), title + QStringLiteral("[*] - Pellicor"));
    QCOMPARE(shownTitle(), title + (modified ? QStringLiteral("* - Pellicor") : QStringLiteral(" - Pellicor")));
}

// The window may close once the work has been saved or given up. A cancelled Save As or a failed
// write after Yes has to stop the closing, or the work would be lost.
void TestDocuments::closing_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("answer");   // to the question: Yes, No, Cancel, Escape, or "" for none
    QTest::addColumn<QString>("saveName"); // typed into Save As after Yes ("" cancels it)
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("written");
    QTest::newRow("not modified: no question") << false << "" << "" << true << false;
    QTest::newRow("No closes without writing") << true << "No" << "" << true << false;
    QTest::newRow("Cancel keeps it open") << true << "Cancel" << "" << false << false;
    QTest::newRow("Escape keeps it open") << true << "Escape" << "" << false << false;
    QTest::newRow("Yes, Save As cancelled") << true << "Yes" << "" << false << false;
    QTest::newRow("Yes, saved") << true << "Yes" << "kept" << true << true;
    QTest::newRow("Yes, the write fails") << true << "Yes" << "folder" << false << false;
}

void TestDocuments::closing()
{
    QFETCH(bool, modified);
    QFETCH(QString, answer);
    QFETCH(QString, saveName);
    QFETCH(bool, closes);
    QFETCH(bool, written);
    // The name "folder" typed into Save As becomes folder.plv, which is this directory, so the
    // write fails.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder.plv")));
    if (modified)
        m_table->setCellText(0, 0, QStringLiteral("work"));

    ModalAnswerer answerer;
    if (answer == "Escape") {
        answerer.then([](QWidget *box) { QTest::keyClick(box, Qt::Key_Escape); });
    } else if (!answer.isEmpty()) {
        answerer.thenButton(answer == "Yes" ? QMessageBox::Yes
                            : answer == "No" ? QMessageBox::No : QMessageBox::Cancel);
    }
    // The document is untitled, so Yes leads to Save As, and its file dialog needs a second
    // answer.
    if (answer == "Yes")
        answerer.then(fileDialogAnswer(saveName));
    // The menu's Exit takes the same road as the window's close button.
    findAction(*m_window, QStringLiteral("&Exit"))->trigger();

    // Closing must hide the window without destroying it, otherwise m_window could not be asked
    // here.
    QCOMPARE(m_window->isVisible(), !closes);
    // Counts the question by its text, because the list of boxes also holds the warning about a
    // failed save.
    const int questions = std::count_if(answerer.boxes.cbegin(), answerer.boxes.cend(),
                                        [](const SeenBox &box) { return box.text == Question; });
    QCOMPARE(questions, answer.isEmpty() ? 0 : 1);
    if (saveName == "folder")
        QCOMPARE(answerer.boxes.last().title, QStringLiteral("Saving Failed"));
    QCOMPARE(QFileInfo::exists(path(QStringLiteral("kept.plv"))), written);
    // Looks for the text as UTF-16 with the high byte first. The length 8 is given because the
    // literal contains zero bytes.
    if (written)
        QVERIFY(readBytes(path(QStringLiteral("kept.plv"))).contains(QByteArray("\0w\0o\0r\0k", 8)));
}

void TestDocuments::questionButtons()
{
    m_table->setCellText(0, 0, QStringLiteral("work"));
    ModalAnswerer answerer;
    bool checked = false;
    MainWindow *window = m_window;
    // Examines the box while it is still open, since close() returns after it has been answered.
    // The variable checked is set behind the last comparison and so proves that the lambda ran and
    // passed them all.
    answerer.then([&checked, window](QWidget *widget) {
        QMessageBox *box = qobject_cast<QMessageBox *>(widget);
        QVERIFY(box);
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
        // The cast gives both sides the same pointer type, which QCOMPARE needs.
        QCOMPARE(box->escapeButton(), static_cast<QAbstractButton *>(box->button(QMessageBox::Cancel)));
        QCOMPARE(box->parentWidget(), static_cast<QWidget *>(window));
        checked = true;
        box->button(QMessageBox::Cancel)->click();
    });
    m_window->close();
    QVERIFY(checked);
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].title, QStringLiteral("Save"));
    QCOMPARE(answerer.boxes[0].text, Question);
    QVERIFY(m_window->isVisible());
}

void TestDocuments::newFile()
{
    m_table->setCellText(0, 0, QStringLiteral("old"));
    m_table->undoStack()->push(new QUndoCommand(QStringLiteral("step")));
    ModalAnswerer answerer;
    answerer.thenButton(QMessageBox::No);
    bool startsAtTen = false;
    MainWindow *window = m_window;
    answerer.then([&startsAtTen, window](QWidget *widget) {
        NewFileDialog *dialog = qobject_cast<NewFileDialog *>(widget);
        startsAtTen = dialog && dialog->rowsSpinBox->value() == 10 && dialog->columnsSpinBox->value() == 10
            && dialog->parentWidget() == window;
        // Presses OK without touching the spin boxes, so the 10 x 10 sheet below comes from the
        // values the dialog started with.
        if (dialog)
            dialog->buttonBox->button(QDialogButtonBox::Ok)->click();
    });
    // Through the action, as the user does it.
    findAction(*m_window, QStringLiteral("&New"))->trigger();
    QVERIFY(startsAtTen);
    // The question and the size dialog. This counter takes in both, while boxes lists message
    // boxes alone, so after the second New below there are 2 boxes although four dialogs have been
    // shown.
    QCOMPARE(answerer.dialogs, 2);
    QCOMPARE(m_table->rowCount(), 10);
    QCOMPARE(m_table->columnCount(), 10);
    QVERIFY(!m_table->item(0, 0));
    QCOMPARE(m_table->undoStack()->count(), 0);
    QVERIFY(m_window->isWindowModified());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Untitled[*] - Pellicor"));

    // A new sheet counts as unsaved: New again asks first.
    answerer.thenButton(QMessageBox::No);
    answerer.then(newDialogAnswer(1, 1));
    QVERIFY(m_window->newFile());
    QCOMPARE(answerer.boxes.size(), 2);
    QCOMPARE(answerer.boxes[1].text, Question);
    QCOMPARE(m_table->rowCount(), 1);
    QCOMPARE(m_table->columnCount(), 1);
}

void TestDocuments::newFileQuestionAndDialogCancel()
{
    m_table->setCellText(0, 0, QStringLiteral("old"));
    ModalAnswerer answerer;
    answerer.thenButton(QMessageBox::Cancel);
    QVERIFY(!m_window->newFile());
    QCOMPARE(answerer.dialogs, 1); // the size dialog never came

    // The answerer goes on counting: the question from before, this question and the size dialog
    // make the 3 checked below.
    answerer.thenButton(QMessageBox::No);
    answerer.then(newDialogAnswer(0, 0));
    QVERIFY(!m_window->newFile());
    QCOMPARE(answerer.dialogs, 3);
    QCOMPARE(m_table->rowCount(), 100);
    QCOMPARE(m_table->cellText(0, 0, Qt::EditRole), QStringLiteral("old"));
    QVERIFY(m_window->isWindowModified());
}

void TestDocuments::newFileRefusesOversizedSheet_data()
{
    QTest::addColumn<bool>("corrected"); // a size that fits is entered after the warning
    QTest::newRow("then cancelled") << false;
    QTest::newRow("then corrected") << true;
}

// The dialog warns and stays open with the values; the document is left until a size fits.
void TestDocuments::newFileRefusesOversizedSheet()
{
    QFETCH(bool, corrected);
    m_table->setCellText(0, 0, QStringLiteral("old"));
    m_table->undoStack()->push(new QUndoCommand(QStringLiteral("step")));
    ModalAnswerer answerer;
    answerer.thenButton(QMessageBox::No);
    bool keptOpen = false;
    Table *table = m_table;
    answerer.then([&keptOpen, corrected, table](QWidget *widget) {
        NewFileDialog *dialog = qobject_cast<NewFileDialog *>(widget);
        QVERIFY(dialog);
        // Each number is accepted by its spin box, but 5000 * 5000 = 25000000 is more than the
        // 16777216 cells a sheet may hold. With 3000 columns the product is 15000000 and fits.
        dialog->rowsSpinBox->setValue(5000);
        dialog->columnsSpinBox->setValue(5000);
        // The warning comes up from within this lambda, and click() returns once it has been
        // answered. No answer is queued for it, so it is left to what the answerer does by
        // default.
        dialog->buttonBox->button(QDialogButtonBox::Ok)->click();
        keptOpen = dialog->isVisible() && dialog->rowsSpinBox->value() == 5000
            && dialog->columnsSpinBox->value() == 5000;
        // While the dialog is open the old document must be untouched, since the user can still
        // cancel.
        QCOMPARE(table->cellText(0, 0, Qt::EditRole), QStringLiteral("old"));
        if (corrected) {
            dialog->columnsSpinBox->setValue(3000);
            dialog->buttonBox->button(QDialogButtonBox::Ok)->click();
        } else {
            dialog->buttonBox->button(QDialogButtonBox::Cancel)->click();
        }
    });
    QCOMPARE(m_window->newFile(), corrected);
    QVERIFY(keptOpen);
    QCOMPARE(answerer.boxes.size(), 2);
    QCOMPARE(answerer.boxes[1].title, QStringLiteral("New"));
    QVERIFY(answerer.boxes[1].text.startsWith(QStringLiteral("A sheet of 5000 rows and 5000 columns is too large.")));
    // Without a correction the sheet keeps the 100 x 26 positions that a new window starts with.
    QCOMPARE(m_table->rowCount(), corrected ? 5000 : 100);
    QCOMPARE(m_table->columnCount(), corrected ? 3000 : 26);
    QCOMPARE(m_table->cellText(0, 0, Qt::EditRole), corrected ? QString() : QStringLiteral("old"));
    QCOMPARE(m_table->undoStack()->count(), corrected ? 0 : 1);
    QVERIFY(m_window->isWindowModified());
}

void TestDocuments::openShowsNameOnly()
{
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("data/q1")));
    // The file lies in a subdirectory of the working directory, which tells its name from its
    // path: the title shows report.plv, while the later save has to reach data/q1.
    const QString file = path(QStringLiteral("data/q1/report.plv"));
    QVERIFY(writeDocument(file, 7, 3, {"C7|=1+2"}));
    ModalAnswerer answerer;
    QList<SeenFileDialog> seen;
    answerer.then(fileDialogAnswer(file, &seen));
    findAction(*m_window, QStringLiteral("&Open"))->trigger();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].title, QStringLiteral("Open"));
    QCOMPARE(seen[0].filters, (QStringList{"Pellicor Documents (*.plv)", "All Files (*.*)"}));
    QCOMPARE(seen[0].directory, QDir::current().absolutePath());
    QCOMPARE(seen[0].mode, QFileDialog::AcceptOpen);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("report.plv[*] - Pellicor"));
    QVERIFY(!m_window->isWindowModified());
    QCOMPARE(m_table->rowCount(), 7);
    QCOMPARE(m_table->cellText(6, 2, Qt::DisplayRole), QStringLiteral("3"));
    QCOMPARE(m_table->undoStack()->count(), 0);

    // The whole path is kept: Save writes back to it.
    m_table->setCellText(0, 0, QStringLiteral("added"));
    QVERIFY(m_window->save());
    Table back;
    QVERIFY(back.readFile(file));
    QCOMPARE(back.cellText(0, 0, Qt::EditRole), QStringLiteral("added"));
    // A save that had remembered just the shown name would have created this file in the working
    // directory.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("report.plv"))));
}

void TestDocuments::nameWithPlaceholder_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("inside") << "x[*]y.plv";
    QTest::newRow("at the start") << "[*]x.plv";
    QTest::newRow("twice in a row") << "a[*][*].plv";
    // Here the placeholder in the name and the one in the title stand side by side. Qt reads a
    // doubled [*] as a literal one, so the name's own has to be escaped for the mark to work. The
    // name has no suffix either, and saving must not add one.
    QTest::newRow("at the end") << "plain[*]";
    QTest::newRow("half of one") << "x[*.plv";
}

// The toolkit's placeholder in a file name is shown as it is written, and the mark still follows.
void TestDocuments::nameWithPlaceholder()
{
    QFETCH(QString, name);
    const QString file = path(name);
    QVERIFY(writeDocument(file, 3, 3));
    QVERIFY(m_window->open(file));
    QCOMPARE(shownTitle(), name + QStringLiteral(" - Pellicor"));
    m_table->setCellText(0, 0, QStringLiteral("edit"));
    QCOMPARE(shownTitle(), name + QStringLiteral("* - Pellicor"));
    QVERIFY(m_window->save());
    QCOMPARE(shownTitle(), name + QStringLiteral(" - Pellicor"));
}

// A modified document is offered for saving before Open replaces it.
void TestDocuments::openAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("opened");
    QTest::newRow("Cancel stops") << "Cancel" << false;
    QTest::newRow("No opens") << "No" << true;
    QTest::newRow("Yes saves, then opens") << "Yes" << true;
    QTest::newRow("Yes, failed save stops") << "Yes fails" << false;
}

void TestDocuments::openAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(bool, opened);
    QVERIFY(writeDocument(path(QStringLiteral("other.plv")), 4, 4));
    makeModifiedDocument();
    if (answer == "Yes fails") {
        QVERIFY(QFile::remove(path(QStringLiteral("start.plv"))));
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("start.plv")));
    }

    ModalAnswerer answerer;
    answerer.thenButton(answer == "Cancel" ? QMessageBox::Cancel
                        : answer == "No" ? QMessageBox::No : QMessageBox::Yes);
    QList<SeenFileDialog> seen;
    if (opened)
        answerer.then(fileDialogAnswer(QStringLiteral("other.plv"), &seen));
    QCOMPARE(m_window->open(), opened);

    // value(0) gives an empty box when none was seen, so the comparison fails instead of reading
    // past the end of the list.
    QCOMPARE(answerer.boxes.value(0).text, Question);
    QCOMPARE(seen.size(), opened ? 1 : 0); // the question comes before the file dialog
    // Cancel shows the question alone. A failed save adds its warning and an opened document adds
    // the file dialog, hence 2 in both of those cases.
    QCOMPARE(answerer.dialogs, answer == "Yes fails" ? 2 : (opened ? 2 : 1));
    if (opened) {
        QCOMPARE(m_table->rowCount(), 4);
        QVERIFY(!m_window->isWindowModified());
    } else {
        QCOMPARE(m_table->cellText(1, 1, Qt::EditRole), QStringLiteral("unsaved"));
        QVERIFY(m_window->isWindowModified());
        QCOMPARE(m_window->windowTitle(), QStringLiteral("start.plv[*] - Pellicor"));
    }
    // Yes must have written the edit to the old file before the other document took its place.
    if (answer == "Yes") {
        Table saved;
        QVERIFY(saved.readFile(path(QStringLiteral("start.plv"))));
        QCOMPARE(saved.cellText(1, 1, Qt::EditRole), QStringLiteral("unsaved"));
    }
}

// The contents "XY" are shorter than the magic, so the file is refused. Answering No gave up the
// edit, yet a file that cannot be read must not cost it: text, flag and title stay as they were.
void TestDocuments::openFailureKeepsDocument()
{
    makeModifiedDocument();
    QVERIFY(writeBytes(path(QStringLiteral("bad.plv")), "XY"));
    ModalAnswerer answerer;
    answerer.thenButton(QMessageBox::No);
    answerer.then(fileDialogAnswer(QStringLiteral("bad.plv")));
    QVERIFY(!m_window->open());
    QCOMPARE(answerer.boxes.size(), 2);
    QCOMPARE(answerer.boxes[1].title, QStringLiteral("Bad File"));
    QCOMPARE(m_table->cellText(1, 1, Qt::EditRole), QStringLiteral("unsaved"));
    QVERIFY(m_window->isWindowModified());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("start.plv[*] - Pellicor"));
}

// The read is one change for the window: refreshed after it, and not modified.
void TestDocuments::openRefreshesWindowOnce()
{
    {
        Table table;
        table.newSheet(300, 5);
        for (int r = 0; r < 300; ++r)
            table.setCellText(r, r % 5, QString::number(r));
        QVERIFY(table.writeFile(path(QStringLiteral("many.plv"))));
    }
    QLabel *status = statusLabel(*m_window);
    QAction *save = findAction(*m_window, QStringLiteral("&Save"));
    // This document brings the status bar to a sum other than 0, so that the "Sum = 0" after the
    // next one proves a refresh.
    QVERIFY(writeDocument(path(QStringLiteral("six.plv")), 3, 3, {"A1|=2*3"}));
    QVERIFY(m_window->open(path(QStringLiteral("six.plv"))));
    m_table->setCurrentCell(0, 0);
    QCOMPARE(status->text(), QStringLiteral("Sum = 6"));
    QVERIFY(!save->isEnabled());

    QSignalSpy modified(m_table, &Table::modified);
    ModalAnswerer answerer;
    QVERIFY(m_window->open(path(QStringLiteral("many.plv"))));
    QCOMPARE(answerer.dialogs, 0);
    // The read announces itself as a change like any edit. The flag therefore has to be cleared
    // after the signal, or a file just opened would ask to be saved.
    QCOMPARE(modified.count(), 1);
    // Refreshed by the one change; Save follows the flag that Open cleared.
    QCOMPARE(status->text(), QStringLiteral("Sum = 0"));
    QVERIFY(!m_window->isWindowModified());
    QVERIFY(!save->isEnabled());
    QCOMPARE(m_table->cellText(299, 4, Qt::EditRole), QStringLiteral("299"));
}

void TestDocuments::openDamagedDocument_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("cells");  // cells kept in the sheet; -1: some, fewer than all 60
    QTest::addColumn<bool>("warned");
    QTest::newRow("complete") << "none" << 60 << false;
    // The lost byte is half of the end marker. The cells are complete, and the warning has to come
    // nevertheless.
    QTest::newRow("cut short by one byte") << "one byte" << 60 << true;
    // How many entries fit into 800 bytes depends on the length of the font name in the records,
    // so the test checks a range.
    QTest::newRow("cut to 800 bytes") << "800" << -1 << true;
    // Cells 0 to 29 come before the damage and cell 30 is kept without its text, which makes 31.
    QTest::newRow("corrupt text length") << "corrupt" << 31 << true;
}

// Opening keeps what could be read and says once that the file is damaged.
void TestDocuments::openDamagedDocument()
{
    QFETCH(QString, damage);
    QFETCH(int, cells);
    QFETCH(bool, warned);
    QStringList entries;
    for (int i = 0; i < 60; ++i)
        entries << QStringLiteral("A%1|cell %2").arg(i + 1).arg(i);
    const QString file = path(QStringLiteral("damaged.plv"));
    QVERIFY(writeDocument(file, 100, 26, entries));
    QByteArray bytes = readBytes(file);
    QVERIFY(bytes.size() > 2000);
    if (damage == "one byte") {
        bytes.chop(1);
    } else if (damage == "800") {
        bytes.truncate(800);
    } else if (damage == "corrupt") {
        // The length before the text "cell 30" (14 bytes of UTF-16) made odd.
        const QByteArray text = QByteArray("\0c\0e\0l\0l\0 \0" "3\0" "0", 14);
        // The literal above is split in front of the digit 3, since "\03" would be read as a
        // single octal escape.
        const int at = int(bytes.indexOf(text));
        QVERIFY(at > 4);
        // Makes sure that the four bytes in front of the text are its length, 14, before the last
        // of them is changed to 13. An odd number of bytes cannot hold 2-byte characters and stops
        // the reader.
        QCOMPARE(bytes.mid(at - 4, 4), QByteArray::fromHex("0000000E"));
        bytes[at - 1] = 0x0D;
    }
    QVERIFY(writeBytes(file, bytes));

    ModalAnswerer answerer;
    answerer.then(fileDialogAnswer(file));
    findAction(*m_window, QStringLiteral("&Open"))->trigger();

    const int kept = itemCount(*m_table);
    if (cells >= 0)
        QCOMPARE(kept, cells);
    else
        QVERIFY(kept > 0 && kept < 60);
    QCOMPARE(answerer.dialogs, warned ? 2 : 1);
    QCOMPARE(answerer.boxes.size(), warned ? 1 : 0);
    if (warned) {
        QCOMPARE(answerer.boxes[0].title, QStringLiteral("Damaged File"));
        QCOMPARE(answerer.boxes[0].text,
                 QStringLiteral("The file %1 is damaged: only part of it could be read.\nCells read: %2.")
                     .arg(file).arg(kept));
    }
    // The cells read before the damage are whole.
    for (int i = 0; i < kept - 1; ++i)
        QCOMPARE(m_table->cellText(i, 0, Qt::EditRole), QStringLiteral("cell %1").arg(i));
    // A damaged file still counts as opened: the window takes its name and starts unmodified.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("damaged.plv[*] - Pellicor"));
    QVERIFY(!m_window->isWindowModified());
}

// The suffix is added when the last part of the name has none. "budget." counts as having none and
// ends up with two dots, "budget.txt" is left as typed, and the dot in "sub.d" does not count.
void TestDocuments::saveAsNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << "budget" << "budget.plv";
    QTest::newRow("other suffix") << "budget.txt" << "budget.txt";
    QTest::newRow("ends in a dot") << "budget." << "budget..plv";
    QTest::newRow("plv") << "budget.plv" << "budget.plv";
    QTest::newRow("dot in the directory only") << "sub.d/budget" << "sub.d/budget.plv";
}

void TestDocuments::saveAsNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("sub.d")));
    m_table->setCellText(3, 3, QStringLiteral("kept"));
    ModalAnswerer answerer;
    QList<SeenFileDialog> seen;
    answerer.then(fileDialogAnswer(typed, &seen));
    findAction(*m_window, QStringLiteral("Save &As"))->trigger();
    QCOMPARE(answerer.dialogs, 1);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].title, QStringLiteral("Save As"));
    QCOMPARE(seen[0].filters, QStringList{"Pellicor Documents (*.plv)"});
    QCOMPARE(seen[0].directory, QDir::current().absolutePath());
    QCOMPARE(seen[0].mode, QFileDialog::AcceptSave);

    // Both directories are listed together, so a single entry means that exactly one file was
    // written. Reading it back through its path then shows that it lies in the right place.
    QStringList files = QDir(m_dir->path()).entryList(QDir::Files);
    files += QDir(path(QStringLiteral("sub.d"))).entryList(QDir::Files);
    QCOMPARE(files, QStringList{QFileInfo(written).fileName()});
    Table back;
    QVERIFY(back.readFile(path(written)));
    QCOMPARE(back.cellText(3, 3, Qt::EditRole), QStringLiteral("kept"));
    QCOMPARE(m_window->windowTitle(), QFileInfo(written).fileName() + QStringLiteral("[*] - Pellicor"));
    QVERIFY(!m_window->isWindowModified());
}

void TestDocuments::saveAsAsksBeforeReplacingAppendedName_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("Yes replaces") << true;
    QTest::newRow("No keeps the file") << false;
}

// The file dialog was given "budget", which does not exist, so it has no reason to warn about
// budget.plv. The window has to ask after adding the suffix. No leaves the file, the flag and the
// untitled name as they were.
void TestDocuments::saveAsAsksBeforeReplacingAppendedName()
{
    QFETCH(bool, replace);
    QVERIFY(writeBytes(path(QStringLiteral("budget.plv")), "old budget"));
    m_table->setCellText(0, 0, QStringLiteral("new"));

    ModalAnswerer answerer;
    answerer.then(fileDialogAnswer(QStringLiteral("budget")));
    answerer.thenButton(replace ? QMessageBox::Yes : QMessageBox::No);
    QCOMPARE(m_window->saveAs(), replace);
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].title, QStringLiteral("Save As"));
    QCOMPARE(answerer.boxes[0].text, QStringLiteral("budget.plv already exists.\nDo you want to replace it?"));
    QCOMPARE(readBytes(path(QStringLiteral("budget.plv"))) == "old budget", !replace);
    QCOMPARE(m_window->isWindowModified(), !replace);
    QCOMPARE(m_window->windowTitle(), (replace ? QStringLiteral("budget.plv") : QStringLiteral("Untitled"))
                                          + QStringLiteral("[*] - Pellicor"));
}

// A typed name that exists is asked about by the file dialog, and only there.
void TestDocuments::saveAsTypedExistingNameAsksOnce()
{
    QVERIFY(writeBytes(path(QStringLiteral("budget.plv")), "old budget"));
    ModalAnswerer answerer;
    answerer.then(fileDialogAnswer(QStringLiteral("budget.plv")));
    answerer.thenButton(QMessageBox::Yes);
    QVERIFY(m_window->saveAs());
    // A second question from the window would show up as a second box. The new content is
    // recognised by the magic at the start of the file.
    QCOMPARE(answerer.boxes.size(), 1);
    QVERIFY(answerer.boxes[0].text.startsWith(QStringLiteral("budget.plv already exists.")));
    QVERIFY(readBytes(path(QStringLiteral("budget.plv"))).startsWith(QByteArray::fromHex("93FE584F")));
}

void TestDocuments::saveOfUntitledGoesThroughSaveAs()
{
    // The edit is needed to enable Save: triggering a disabled action does nothing.
    m_table->setCellText(0, 0, QStringLiteral("x"));
    ModalAnswerer answerer;
    QList<SeenFileDialog> seen;
    answerer.then(fileDialogAnswer(QString(), &seen));
    findAction(*m_window, QStringLiteral("&Save"))->trigger();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].title, QStringLiteral("Save As"));
    QVERIFY(m_window->isWindowModified());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Untitled[*] - Pellicor"));
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
}

void TestDocuments::saveClearsMarkAndDisablesAction()
{
    makeModifiedDocument();
    QAction *save = findAction(*m_window, QStringLiteral("&Save"));
    QVERIFY(save->isEnabled());
    save->trigger();
    QVERIFY(!m_window->isWindowModified());
    QCOMPARE(shownTitle(), QStringLiteral("start.plv - Pellicor"));
    QVERIFY(!save->isEnabled());
    // Moving to another cell is not a change and must not enable Save again; the edit after it
    // must.
    m_table->setCurrentCell(4, 4);
    QVERIFY(!save->isEnabled());
    m_table->setCellText(4, 4, QStringLiteral("again"));
    QVERIFY(save->isEnabled());
}

void TestDocuments::undoToSavedStateKeepsMark()
{
    makeModifiedDocument();
    QVERIFY(m_window->save());
    // The keys go to the widget that has the focus, so the window has to be active before typing
    // starts.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_table->setFocus();
    m_table->setCurrentCell(2, 2);
    typeIntoCurrentCell(m_table, QStringLiteral("q"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(m_table->cellText(2, 2, Qt::EditRole), QStringLiteral("q"));
    QVERIFY(m_window->isWindowModified());
    // The sheet now equals the saved file again, but the flag does not follow the undo stack back:
    // the mark stays, and closing still asks.
    m_table->undoStack()->undo();
    QCOMPARE(m_table->cellText(2, 2, Qt::EditRole), QString());
    QVERIFY(m_window->isWindowModified());
    ModalAnswerer answerer(QMessageBox::Cancel);
    m_window->close();
    QCOMPARE(answerer.boxes.size(), 1);
    QVERIFY(m_window->isVisible());
}

void TestDocuments::replaceQuestionShowsNameAsTyped()
{
    // The typed name below lacks the suffix, so the question is the window's own, and it has to
    // show the markup characters unchanged.
    QVERIFY(writeBytes(path(QStringLiteral("<b>x<br>y.plv")), QByteArray()));
    ModalAnswerer answerer;
    answerer.then(fileDialogAnswer(QStringLiteral("<b>x<br>y")));
    answerer.thenButton(QMessageBox::No);
    QVERIFY(!m_window->saveAs());
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].text, QStringLiteral("<b>x<br>y.plv already exists.\nDo you want to replace it?"));
    QCOMPARE(answerer.boxes[0].format, Qt::PlainText);
    QVERIFY(answerer.boxes[0].labelIsPlain);
}

void TestDocuments::typedTextIsCommittedFirst_data()
{
    // Apart from "Save As" and "close", the step is a key sequence that the test sends as it
    // stands, so a new row has to name a shortcut of the window.
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("answer"); // to the save question; "" when none is expected
    QTest::newRow("Ctrl+S") << "Ctrl+S" << "";
    QTest::newRow("Save As") << "Save As" << "";
    QTest::newRow("New, question cancelled") << "Ctrl+N" << "Cancel";
    QTest::newRow("Open, question cancelled") << "Ctrl+O" << "Cancel";
    QTest::newRow("close button, question cancelled") << "close" << "Cancel";
    QTest::newRow("close button, saved") << "close" << "Yes";
    QTest::newRow("Exit, question cancelled") << "Ctrl+Q" << "Cancel";
}

// Text typed into a cell and not yet committed is in the document before the step acts:
// saved, asked about and kept as one Modify Cell step.
void TestDocuments::typedTextIsCommittedFirst()
{
    QFETCH(QString, step);
    QFETCH(QString, answer);
    const QString doc = path(QStringLiteral("doc.plv"));
    QVERIFY(writeDocument(doc, 5, 5, {"A1|old"}));
    QVERIFY(m_window->open(doc));
    QVERIFY(!m_window->isWindowModified());
    // Save acts only on a modified document; the other steps ask because of the typed text alone.
    if (step == "Ctrl+S")
        m_table->setCellText(4, 4, QStringLiteral("edited"));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_table->setFocus();
    m_table->setCurrentCell(1, 1);
    typeIntoCurrentCell(m_table, QStringLiteral("typed"));
    // Taken while the cell editor has the focus. The shortcut is sent to this widget, where a
    // user's keys would arrive too.
    QWidget *editor = QApplication::focusWidget();

    ModalAnswerer answerer;
    if (!answer.isEmpty())
        answerer.thenButton(answer == "Yes" ? QMessageBox::Yes : QMessageBox::Cancel);
    if (step == "Save As") {
        answerer.then(fileDialogAnswer(QStringLiteral("copy")));
        findAction(*m_window, QStringLiteral("Save &As"))->trigger();
    } else if (step == "close") {
        // doc.plv already has a name, so after Yes the save needs no file dialog and no further
        // answer.
        m_window->close();
    } else {
        QTest::keySequence(editor, QKeySequence(step));
    }

    const int questions = std::count_if(answerer.boxes.cbegin(), answerer.boxes.cend(),
                                        [](const SeenBox &box) { return box.text == Question; });
    QCOMPARE(questions, answer.isEmpty() ? 0 : 1);
    QCOMPARE(m_table->cellText(1, 1, Qt::EditRole), QStringLiteral("typed"));
    // The typed text makes one step; the direct setCellText in the Ctrl+S row adds none.
    QCOMPARE(m_table->undoStack()->count(), 1);
    QCOMPARE(m_table->undoStack()->undoText(), QStringLiteral("Modify Cell"));
    // indexWidget() would return an editor still open on the cell, so null means that the step has
    // closed it.
    QVERIFY(!m_table->indexWidget(m_table->model()->index(1, 1)));
    // Steps without a question write the file themselves; among the others, Yes does. Yes is also
    // the one answer after which the window is gone from the screen.
    const bool saved = answer.isEmpty() || answer == "Yes";
    QCOMPARE(m_window->isWindowModified(), !saved);
    QCOMPARE(m_window->isVisible(), answer != "Yes");
    if (saved) {
        Table back;
        QVERIFY(back.readFile(step == "Save As" ? path(QStringLiteral("copy.plv")) : doc));
        QCOMPARE(back.cellText(1, 1, Qt::EditRole), QStringLiteral("typed"));
        QCOMPARE(back.cellText(0, 0, Qt::EditRole), QStringLiteral("old"));
        QCOMPARE(back.cellText(4, 4, Qt::EditRole), step == "Ctrl+S" ? QStringLiteral("edited") : QString());
    }
}

// The label shows the result of a formula. A plain number, an escaped formula and an empty
// position give 0, and a formula that fails puts its error text in the place of the number.
void TestDocuments::statusBarTexts_data()
{
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("status");
    QTest::newRow("formula") << "=1+2" << "Sum = 3";
    QTest::newRow("number") << "5" << "Sum = 0";
    QTest::newRow("escaped formula") << "/=1+2" << "Sum = 0";
    QTest::newRow("failing formula") << "=1/0" << "Sum = Error: Divide by zero";
    QTest::newRow("empty position") << "" << "Sum = 0";
}

void TestDocuments::statusBarTexts()
{
    QFETCH(QString, entered);
    QFETCH(QString, status);
    // The texts come back from a document, so they are refreshed after Open too.
    QStringList cells;
    if (!entered.isEmpty())
        cells << QStringLiteral("B4|") + entered;
    QVERIFY(writeDocument(path(QStringLiteral("status.plv")), 5, 5, cells));
    QVERIFY(m_window->open(path(QStringLiteral("status.plv"))));
    QLabel *label = statusLabel(*m_window);
    // B4 in the entry is row 3 and column 1 here, since the sheet counts both from 0. For the
    // empty row the document holds no cell at this position.
    m_table->setCurrentCell(3, 1);
    QCOMPARE(label->text(), status);
    // Leaves the table without a current cell. The label has to return to 0 instead of keeping the
    // last result or error.
    m_table->setCurrentCell(-1, -1);
    QCOMPARE(label->text(), QStringLiteral("Sum = 0"));
}

// The tests need a QApplication, which this main() creates before it runs the private slots. The
// moc output has to follow the class, as it refers to its declaration.
QTEST_MAIN(TestDocuments)
#include "tst_documents.moc"
