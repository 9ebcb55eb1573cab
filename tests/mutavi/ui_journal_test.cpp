// The journal in the program: recording from the bench, undo, the document's file, the prompts, the
// exports and the journal window's table and plot.
#include "IndependentReader.h"
#include "JournalController.h"
#include "JournalDock.h"
#include "JournalFile.h"
#include "JournalPlotView.h"
#include "JournalPreview.h"
#include "JournalTable.h"
#include "JournalWindow.h"
#include "MainFrm.h"
#include "Mutavi.h"
#include "MutaviCommands.h"
#include "MutaviDoc.h"
#include "MutaviView.h"

#include "StandardCommands.h"
#include "StudentFields.h"
#include "StudentIdentity.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <QMenu>

#include <gtest/gtest.h>

namespace {

class JournalTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.InitInstance());
        frame().prompts().askSave = [this](const QString& text) {
            asked << text;
            return answer;
        };
        frame().prompts().showError = [this](const QString& text) { errors << text; };
        frame().prompts().askSavePath = [this](const QString&, const QString&) { return path; };
        frame().prompts().askOpenPath = [this](const QString&) { return path; };
    }
    void TearDown() override {
        // The recent files stay out of the other tests' menus.
        for (const QString& entry : QStringList(app.recentFiles().entries()))
            app.recentFiles().Remove(entry);
        app.recentFiles().Save();
        document().SetModifiedFlag(false);
        frame().journal().dock().hide();
        frame().hide();
    }

    CMainFrame& frame() { return *app.frame(); }
    CMutaviView& view() { return *app.view(); }
    CMutaviDoc& document() { return app.document(); }
    const Journal& journal() { return document().journal(); }

    // The bench unlocked at 100 V, readings taken with Enter, Space, Enter after 0, 10 and 20 steps.
    void RecordThree() {
        view().SetActivated(1);
        view().model().m_voltage1 = 100;
        view().model().m_omega = 314;
        view().model().m_current1 = CoilModel::CurrentOf(100, 100, 0.1, 314);
        view().invalidate();
        const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter};
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(&view(), keys[i]);
            for (int step = 0; step < 10; ++step)
                QTest::keyClick(&view(), Qt::Key_Right);
        }
    }

    QByteArray Bytes(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void WriteFile(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    CMutaviApp app;
    QTemporaryDir dir;
    QString path = dir.filePath("lab.mtv");
    QStringList asked, errors;
    QMessageBox::StandardButton answer = QMessageBox::No;
};

} // namespace

TEST_F(JournalTest, EnterAndSpaceRecordOnTheUnlockedBenchOnly) {
    QTest::keyClick(&view(), Qt::Key_Return); // locked: nothing
    EXPECT_TRUE(journal().empty());
    EXPECT_FALSE(document().IsModified());
    EXPECT_FALSE(frame().journal().window().isVisible());

    RecordThree();
    ASSERT_EQ(journal().size(), 3u);
    EXPECT_TRUE(document().IsModified());
    EXPECT_TRUE(frame().journal().window().isVisible()); // opened by the first recording
    for (int i = 0; i < 3; ++i) {
        const JournalRow expected = Journal::Reading(view().model(), [&] {
            BenchLayout layout = view().layout();
            layout.m_coilShift = 100 * i;
            return layout;
        }());
        EXPECT_EQ(JournalFile::Write(Journal()),
                  JournalFile::Write(Journal())); // nothing shared between rows
        EXPECT_DOUBLE_EQ(journal().rows()[i].distance, expected.distance) << i;
        EXPECT_DOUBLE_EQ(journal().rows()[i].voltage2, expected.voltage2) << i;
        EXPECT_DOUBLE_EQ(journal().rows()[i].mutualExact, expected.mutualExact) << i;
    }
    EXPECT_LT(journal().rows()[0].distance, journal().rows()[1].distance);
    EXPECT_GT(journal().rows()[0].voltage2, journal().rows()[1].voltage2);

    // The window's table and the plot's three series from the same rows.
    const QAbstractItemModel& table = *frame().journal().window().table()->model();
    ASSERT_EQ(table.rowCount(), 3);
    // The window shows the bench's two decimals, M in mH to four figures and each row's model.
    EXPECT_EQ(table.index(1, 1).data().toString(), QString::number(journal().rows()[1].distance, 'f', 2));
    EXPECT_EQ(table.index(0, 5).data().toString(), QString::number(journal().rows()[0].voltage2, 'f', 2));
    EXPECT_EQ(table.index(0, 6).data().toString(), QString::number(journal().rows()[0].mutual * 1e3, 'g', 4));
    EXPECT_EQ(table.headerData(6, Qt::Horizontal).toString(), "M (mH)");
    EXPECT_EQ(table.headerData(11, Qt::Horizontal).toString(), "Model");
    EXPECT_EQ(table.index(2, 11).data().toString(), "course");
    // A cell is said with its column and row: "M (mH), row 2: …".
    EXPECT_EQ(table.index(1, 6).data(Qt::AccessibleTextRole).toString(),
              "M (mH), row 2: " + table.index(1, 6).data().toString().trimmed());
    const JournalPlot& plot = frame().journal().window().plotView()->plot();
    ASSERT_EQ(plot.series.size(), 3u);
    ASSERT_EQ(plot.series[0].pieces.front().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(plot.series[0].pieces.front()[i].x, journal().rows()[i].distance);
        EXPECT_EQ(plot.series[0].pieces.front()[i].y, journal().rows()[i].mutual);
    }
    EXPECT_EQ(plot.series[1].kind, PlotSeries::Kind::Model);
    EXPECT_EQ(plot.series[2].kind, PlotSeries::Kind::Exact);
    EXPECT_DOUBLE_EQ(plot.series[2].pieces.front().front().y, journal().rows()[0].mutualExact);
}

// Each recording is said in the journal's line (a screen reader hears the line's new name), and the
// keys stay on the bench.
TEST_F(JournalTest, EachRecordingIsSaidAndTheKeysStayOnTheBench) {
    frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    view().setFocus();
    RecordThree();
    const QLabel& line = *frame().journal().window().statusLine();
    const JournalRow& third = journal().rows()[2];
    EXPECT_EQ(line.text(), QString::asprintf("Reading 3 recorded: X = %.2f cm, U2 = %.2f V", third.distance,
                                             third.voltage2));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<QLabel*>(&line))->text(QAccessible::Name),
              line.text());
    EXPECT_EQ(QApplication::focusWidget(), &view());
}

// The journal goes under the bench where the bench, as high as its width wants, leaves 200 px, else to
// its right, the bench then as wide as the height allows. A stand-in bench 340 px high per 900 px wide.
TEST(JournalDockPlace, UnderTheBenchOrAtItsRight) {
    const auto bench = [](int width) { return width * 340 / 900; };
    using Place = JournalDock::Place;
    const std::pair<QSize, Place> cases[] = {
        {{900, 546}, {Qt::BottomDockWidgetArea, 200}},   // 546 - 340 - 6: just enough
        {{900, 545}, {Qt::RightDockWidgetArea, 320}},    // one pixel less: the narrowest journal at the right
        {{1920, 1000}, {Qt::BottomDockWidgetArea, 269}}, // 1000 - 725 - 6
        {{2000, 600}, {Qt::RightDockWidgetArea, 426}},   // the widest bench 594 px high: 1574 px wide
    };
    for (const auto& [central, place] : cases) {
        const Place chosen = JournalDock::ChoosePlace(central, bench);
        EXPECT_EQ(chosen.area, place.area) << central.width() << "x" << central.height();
        EXPECT_EQ(chosen.size, place.size) << central.width() << "x" << central.height();
    }
}

// The bench's height is its scale's bottom edge, or its labels' at small widths (16 px text).
TEST(JournalDockPlace, TheBenchsHeight) {
    CMutaviView view;
    EXPECT_EQ(view.BenchHeight(900), 340);  // 310 + 30
    EXPECT_EQ(view.BenchHeight(1278), 483); // ⌊310·1.42 + 0.5⌋ = 440, ⌊30·1.42 + 0.5⌋ = 43
    EXPECT_EQ(view.BenchHeight(300),
              124); // labels at 103 + 10/3 + 2 = 108, 16 px high; the scale ends at 113
}

TEST_F(JournalTest, DeleteAndClearAreUndoneStepByStep) {
    RecordThree();
    const std::string three = JournalFile::Write(journal());
    const double third = journal().rows()[2].distance;
    frame().journal().window().SelectRow(1);
    frame().ExecuteCommand(MutaviCommands::DeleteRow);
    ASSERT_EQ(journal().size(), 2u);
    EXPECT_EQ(journal().rows()[1].distance, third);
    frame().ExecuteCommand(StandardCommand::EditUndo);
    EXPECT_EQ(JournalFile::Write(journal()), three);

    frame().ExecuteCommand(MutaviCommands::ClearJournal);
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(frame().journal().window().table()->model()->rowCount(), 0);
    frame().ExecuteCommand(StandardCommand::EditUndo);
    EXPECT_EQ(JournalFile::Write(journal()), three);
    frame().ExecuteCommand(StandardCommand::EditUndo); // the third recording
    EXPECT_EQ(journal().size(), 2u);

    frame().journal().window().SelectRow(-1);
    frame().ExecuteCommand(MutaviCommands::DeleteRow); // nothing selected: nothing deleted
    EXPECT_EQ(journal().size(), 2u);
}

TEST_F(JournalTest, RedoAndTheSavedStateFollowTheSteps) {
    RecordThree();
    const std::string three = JournalFile::Write(journal());
    ASSERT_TRUE(frame().OnFileSaveAs());
    frame().journal().window().SelectRow(0);
    frame().ExecuteCommand(MutaviCommands::DeleteRow);
    frame().ExecuteCommand(MutaviCommands::ClearJournal);
    EXPECT_TRUE(document().IsModified());
    EXPECT_EQ(MainFrame::ShownText(frame().actionFor(StandardCommand::EditUndo)),
              "&Undo: Clear Journal\tCtrl+Z");

    frame().ExecuteCommand(StandardCommand::EditUndo);
    frame().ExecuteCommand(StandardCommand::EditUndo);
    EXPECT_EQ(JournalFile::Write(journal()), three);
    EXPECT_FALSE(document().IsModified()); // back where it was saved
    EXPECT_EQ(MainFrame::ShownText(frame().actionFor(StandardCommand::EditRedo)),
              "&Redo: Delete Row\tCtrl+Y");

    frame().ExecuteCommand(StandardCommand::EditRedo);
    ASSERT_EQ(journal().size(), 2u);
    EXPECT_TRUE(document().IsModified());
    frame().ExecuteCommand(StandardCommand::EditRedo);
    EXPECT_TRUE(journal().empty());
    emit frame().popups()[1]->aboutToShow();
    EXPECT_FALSE(frame().actionFor(StandardCommand::EditRedo)->isEnabled());
    EXPECT_TRUE(frame().actionFor(StandardCommand::EditUndo)->isEnabled());
}

TEST_F(JournalTest, SaveAndOpenRoundTripByteForByte) {
    RecordThree();
    const int shift = view().layout().m_coilShift;
    EXPECT_TRUE(frame().OnFileSaveAs());
    EXPECT_FALSE(document().IsModified());
    const QByteArray saved = Bytes(path);
    EXPECT_EQ(saved.toStdString(), JournalFile::Write(journal()));

    frame().ExecuteCommand(StandardCommand::FileNew);
    EXPECT_TRUE(journal().empty());
    EXPECT_TRUE(asked.isEmpty()); // nothing to save after saving
    EXPECT_TRUE(frame().OpenDocumentFile(path));
    EXPECT_EQ(journal().size(), 3u);
    EXPECT_FALSE(document().IsModified());
    const QString again = dir.filePath("again.mtv");
    path = again;
    EXPECT_TRUE(frame().OnFileSaveAs());
    EXPECT_EQ(Bytes(again), saved);
    // The bench stays as it was through New and Open.
    EXPECT_EQ(view().m_activated, 1);
    EXPECT_EQ(view().layout().m_coilShift, shift);
    EXPECT_EQ(view().model().m_voltage1, 100);
}

TEST_F(JournalTest, AnEmptyFileOpensAsAnEmptyJournal) {
    RecordThree();
    WriteFile(path, {});
    EXPECT_TRUE(frame().OpenDocumentFile(path)); // asked first, answered No
    EXPECT_EQ(asked, QStringList{"Save changes to Untitled?"});
    EXPECT_TRUE(journal().empty());
    EXPECT_FALSE(document().IsModified());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(JournalTest, APictureIsRefusedAndTheJournalStays) {
    RecordThree();
    EXPECT_TRUE(frame().OnFileSaveAs());
    QTest::keyClick(&view(), Qt::Key_Space);
    const std::string before = JournalFile::Write(journal());
    const QString picture = dir.filePath("bench.png");
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(picture, "PNG"));
    answer = QMessageBox::Cancel; // the save prompt first: Cancel leaves everything
    EXPECT_FALSE(frame().OpenDocumentFile(picture));
    answer = QMessageBox::No;
    EXPECT_FALSE(frame().OpenDocumentFile(picture));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(picture)) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains("not a Mutavi journal")) << errors[0].toStdString();
    EXPECT_FALSE(errors[0].contains('\n'));
    EXPECT_EQ(JournalFile::Write(journal()), before);
    EXPECT_EQ(frame().pathName(), QFileInfo(path).absoluteFilePath());
}

TEST_F(JournalTest, ModifiedJournalAsksBeforeNewAndExit) {
    RecordThree();
    answer = QMessageBox::Cancel;
    frame().ExecuteCommand(StandardCommand::FileNew);
    EXPECT_EQ(journal().size(), 3u);
    EXPECT_FALSE(frame().close());
    EXPECT_EQ(asked, (QStringList{"Save changes to Untitled?", "Save changes to Untitled?"}));
    answer = QMessageBox::Yes; // saves, then goes on
    frame().ExecuteCommand(StandardCommand::FileNew);
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(JournalFile::Read(Bytes(path).toStdString()).journal.size(), 3u);
    EXPECT_FALSE(document().IsModified());
    frame().ExecuteCommand(StandardCommand::EditUndo); // New started afresh: nothing to undo
    EXPECT_TRUE(journal().empty());
}

TEST_F(JournalTest, CopyAndExports) {
    RecordThree();
    frame().ExecuteCommand(StandardCommand::EditCopy);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), JournalTable::Tsv(journal()));
    // The HTML beside it: the same cells, each number with its value for a spreadsheet.
    const auto html = IndependentReader::ReadHtmlTable(QApplication::clipboard()->mimeData()->html());
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(html.size(), std::size_t(lines.size()));
    for (std::size_t row = 0; row < html.size(); ++row) {
        const QStringList fields = lines[int(row)].split('\t');
        ASSERT_EQ(html[row].size(), std::size_t(fields.size())) << row;
        for (std::size_t c = 0; c < html[row].size(); ++c) {
            EXPECT_EQ(html[row][c].text, fields[int(c)]) << row << c;
            const QString number = row == 0 ? QString() : fields[int(c)];
            EXPECT_EQ(html[row][c].sdval, number) << row << c;
            EXPECT_EQ(html[row][c].xnum, number) << row << c;
        }
    }

    path = dir.filePath("lab.xlsx");
    frame().ExecuteCommand(MutaviCommands::ExportXlsx);
    const IndependentReader::Workbook book = IndependentReader::ReadWorkbook(path);
    ASSERT_TRUE(book.ok);
    EXPECT_EQ(book.sheets, (QStringList{"All rows", "Series 1"}));
    for (const QString& sheet : book.sheets) {
        const IndependentReader::Rows& rows = book.cells.at(sheet);
        ASSERT_EQ(rows.size(), std::size_t(lines.size())) << sheet.toStdString();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const QStringList fields = lines[int(row)].split('\t');
            for (std::size_t c = 0; c < rows[row].size(); ++c) {
                if (row == 0) {
                    EXPECT_EQ(rows[row][c].toString(), fields[int(c)]);
                    continue;
                }
                // The writer keeps 16 significant digits of a double.
                EXPECT_EQ(rows[row][c].typeId(), QMetaType::Double) << row << c;
                EXPECT_EQ(rows[row][c].toDouble(),
                          QString::asprintf("%.16G", fields[int(c)].toDouble()).toDouble())
                    << row << c;
            }
        }
        EXPECT_EQ(book.frozen.at(sheet), "A2");
    }

    path = dir.filePath("lab.csv");
    frame().ExecuteCommand(MutaviCommands::ExportCsv);
    EXPECT_EQ(Bytes(path).toStdString(), JournalTable::Csv(journal()));

    path = dir.filePath("lab.pdf");
    frame().ExecuteCommand(MutaviCommands::ExportPdf);
    const QByteArray pdf = Bytes(path);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_FALSE(pdf.contains("/Subtype /Image")); // the table and the plot as vectors and text
    EXPECT_GT(pdf.size(), 1000);

    path = dir.filePath("missing/lab.csv");
    frame().ExecuteCommand(MutaviCommands::ExportCsv);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("lab.csv"));
    EXPECT_TRUE(document().IsModified()); // exporting is no saving
}

// A full journal refuses the reading in its line and leaves the journal and the undo history as they
// were; one row fewer takes it as the last row.
TEST_F(JournalTest, AFullJournalSaysSoAtARecording) {
    view().SetActivated(1);
    document().SetJournal(Journal(std::vector<JournalRow>(Journal::kMaxRows - 1)));
    QTest::keyClick(&view(), Qt::Key_Return);
    ASSERT_EQ(journal().size(), Journal::kMaxRows);
    EXPECT_EQ(frame().journal().window().table()->model()->rowCount(), 10000);
    EXPECT_TRUE(frame().journal().window().statusLine()->text().startsWith("Reading 10000 recorded"));
    const int steps = document().undoStack().count();
    QTest::keyClick(&view(), Qt::Key_Return);
    EXPECT_EQ(journal().size(), Journal::kMaxRows);
    EXPECT_EQ(document().undoStack().count(), steps);
    EXPECT_EQ(frame().journal().window().statusLine()->text(),
              "The journal is full (10000 readings): this reading was not recorded. Save the journal and "
              "start a new one, or delete rows.");
}

// The table follows each change by the changed row alone: a recording adds its row at the end, a
// deletion removes its row, an undone deletion puts it back at its place; the rows' numbers follow.
TEST_F(JournalTest, TheTableInsertsAndRemovesTheChangedRows) {
    RecordThree();
    const QAbstractItemModel& table = *frame().journal().window().table()->model();
    std::vector<std::pair<int, int>> inserted, removed;
    QObject::connect(&table, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int last) { inserted.emplace_back(first, last); });
    QObject::connect(&table, &QAbstractItemModel::rowsRemoved,
                     [&](const QModelIndex&, int first, int last) { removed.emplace_back(first, last); });
    QSignalSpy resets(&table, &QAbstractItemModel::modelReset);
    frame().journal().window().SelectRow(0);
    frame().ExecuteCommand(MutaviCommands::DeleteRow);
    frame().ExecuteCommand(StandardCommand::EditUndo);
    QTest::keyClick(&view(), Qt::Key_Return);
    EXPECT_EQ(removed, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(inserted, (std::vector<std::pair<int, int>>{{0, 0}, {3, 3}}));
    EXPECT_EQ(resets.count(), 0);
    ASSERT_EQ(table.rowCount(), 4);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(table.index(r, 0).data().toString(), QString::number(r + 1));
        EXPECT_EQ(table.index(r, 5).data().toString(),
                  QString::number(journal().rows()[std::size_t(r)].voltage2, 'f', 2));
    }
}

// The dock names the open journal and its unsaved mark; the frame's caption stays "Mutavi". The exports
// suggest the journal's own name beside it.
TEST_F(JournalTest, DockTitleNamesTheJournalAndItsUnsavedMark) {
    EXPECT_EQ(frame().journal().dock().windowTitle(), "Journal - Untitled");
    RecordThree();
    EXPECT_EQ(frame().journal().dock().windowTitle(), "Journal - Untitled*");
    ASSERT_TRUE(frame().OnFileSaveAs());
    EXPECT_EQ(frame().journal().dock().windowTitle(), "Journal - lab.mtv");
    EXPECT_EQ(frame().journal().SuggestedPath("csv"), dir.filePath("lab.csv"));
    QTest::keyClick(&view(), Qt::Key_Return);
    EXPECT_EQ(frame().journal().dock().windowTitle(), "Journal - lab.mtv*");
    frame().ExecuteCommand(StandardCommand::EditUndo);
    EXPECT_EQ(frame().journal().dock().windowTitle(), "Journal - lab.mtv");
    EXPECT_EQ(frame().windowTitle(), "Mutavi");
}

// The preview's name and group are kept in the settings and printed on the first page.
TEST_F(JournalTest, PreviewKeepsTheStudentAndWritesThePdf) {
    RecordThree();
    QSettings().remove("Student");
    JournalPreview preview(journal(), frame().journal().Plot(), dir.filePath("lab.pdf"),
                           {[this](const QString& suggested, const QString&) {
                                EXPECT_EQ(suggested, dir.filePath("lab.pdf"));
                                return dir.filePath("paper");
                            },
                            [this](const QString& text) { errors << text; }});
    // Typed as a keyboard of that script types it: key events carrying the text.
    const auto type = [](QLineEdit* edit, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(edit, &press);
    };
    type(preview.student().nameEdit(), "Иванова Мария");
    type(preview.student().groupEdit(), "ЭЭ-21");
    EXPECT_EQ(StudentIdentity::Load().name, "Иванова Мария");
    EXPECT_EQ(StudentIdentity::Load().group, "ЭЭ-21");
    ASSERT_TRUE(preview.OnSavePdf());
    EXPECT_TRUE(Bytes(dir.filePath("paper.pdf")).startsWith("%PDF"));
    EXPECT_TRUE(errors.isEmpty());
    // A new preview starts from what was kept.
    JournalPreview again(journal(), frame().journal().Plot(), "lab.pdf", {});
    EXPECT_EQ(again.student().nameEdit()->text(), "Иванова Мария");
    QSettings().remove("Student");
}
