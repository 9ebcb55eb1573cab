// The lab report and the exports of the window: the picture saved as SVG holds the dots the PNG shows,
// the file commands write their files or say in one line why not, the report window saves its PDF,
// and Ctrl+C copies the result tables as the text they show.
#include "CoeffDialog.h"
#include "IndependentReader.h"
#include "ListView.h"
#include "MainFrm.h"
#include "PainterMessages.h"
#include "PaperPalette.h"
#include "PictureFile.h"
#include "Pt_TestDialog.h"
#include "QlrFile.h"
#include "Quellor.h"
#include "QuellorCommands.h"
#include "QuellorDoc.h"
#include "QuellorLabReport.h"
#include "QuellorMarks.h"
#include "QuellorPictures.h"
#include "QuellorView.h"
#include "RecordingCanvas.h"
#include "ReportWindow.h"
#include "StudentFields.h"
#include "StudentIdentity.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

using Dot = std::pair<int, int>; // centre in pixels

CQuellorDoc Study() {
    CQuellorDoc doc;
    doc.OnNewDocument();
    EXPECT_EQ(QlrFile::LoadProblem(LAB_TEST_DATA "/quellor/data/study.qlr", doc).Text(), "");
    return doc;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A dot layer of an SVG: an image of one colour laid over the canvas pixels from (x, y), `scale`
// image pixels a canvas pixel.
struct DotLayer {
    QImage image;
    double x = 0, y = 0, scale = 0;
    // The coverage of the canvas point (x, y) in 0..255, 0 outside the layer.
    int AlphaAt(double px, double py) const {
        const QPoint p(int(std::floor((px - x) * scale)), int(std::floor((py - y) * scale)));
        return image.rect().contains(p) ? qAlpha(image.pixel(p)) : 0;
    }
};

// The SVG's embedded images by the colour of their covered pixels.
std::map<QString, DotLayer> SvgDotLayers(const QByteArray& svg) {
    std::map<QString, DotLayer> layers;
    static const QRegularExpression element(
        R"re(<image x="(-?[\d.]+)" y="(-?[\d.]+)" width="([\d.]+)" height="[\d.]+"[^>]*xlink:href="data:image/png;base64,([^"]+)")re");
    for (auto i = element.globalMatch(QString::fromUtf8(svg)); i.hasNext();) {
        const auto match = i.next();
        DotLayer layer;
        layer.image = QImage::fromData(QByteArray::fromBase64(match.captured(4).toLatin1()), "PNG")
                          .convertToFormat(QImage::Format_ARGB32);
        layer.x = match.captured(1).toDouble();
        layer.y = match.captured(2).toDouble();
        layer.scale = layer.image.width() / match.captured(3).toDouble();
        QString color;
        for (int y = 0; y < layer.image.height() && color.isEmpty(); ++y)
            for (int x = 0; x < layer.image.width() && color.isEmpty(); ++x)
                if (qAlpha(layer.image.pixel(x, y)) == 255)
                    color = layer.image.pixelColor(x, y).name();
        layers[color] = layer;
    }
    return layers;
}

QString Hex(Rgb c) {
    return QString::asprintf("#%02x%02x%02x", c.r, c.g, c.b);
}

TEST(ReportPicturesTest, SvgOfTheEquipotentialsHoldsTheDotsOfThePng) {
    CQuellorDoc doc = Study();
    CQuellorView view(doc);
    view.setDevicePixelRatio(1);
    ASSERT_TRUE(view.setClientSize(640, 480));
    Recording recording;
    view.setRecording(&recording);
    QuellorPictures::Find("equipotentials")->draw(view);
    view.setRecording(nullptr);

    // The dots as drawn: the two-pixel ellipses of the scans, by brush colour.
    std::map<QString, std::vector<Dot>> drawn;
    for (const DrawCall& call : recording)
        if (call.kind == DrawCall::Kind::Ellipse && call.rect.width() == 2 && call.rect.height() == 2)
            drawn[Hex(call.brush.color)].emplace_back(call.rect.left + 1, call.rect.top + 1);
    ASSERT_GT(drawn[Hex({0, 0, 255})].size(), 500u);
    ASSERT_GT(drawn[Hex({255, 0, 0})].size(), 500u);

    const QTemporaryDir folder;
    const QString png = folder.filePath("e.png"), svg = folder.filePath("e.svg");
    ASSERT_EQ(PictureFile::Save(view.image(), view.drawing(), png), "");
    ASSERT_EQ(PictureFile::Save(view.image(), view.drawing(), svg), "");
    const QImage image(png);
    ASSERT_EQ(image.size(), QSize(640, 480));
    EXPECT_TRUE(Contents(svg).contains(R"(viewBox="0 0 640 480")"));
    // Each colour's dots are one image in the SVG (a small file): every dot drawn is covered there, and
    // every covered pixel belongs to a dot drawn (the discs reach 1.5 pixels from their centres).
    const QByteArray svgBytes = Contents(svg);
    EXPECT_LT(svgBytes.size(), 200000); // about 1.1 MB as a circle a dot
    // On a PDF page each colour's dots are one path of round strokes, not four curves a dot.
    const QString pdf = folder.filePath("e.pdf");
    ASSERT_EQ(PictureFile::Save(view.image(), view.drawing(), pdf), "");
    EXPECT_LT(Contents(pdf).size(), 150000); // about 350 kB as curves
    EXPECT_FALSE(svgBytes.contains(R"(r="0.5")"));
    std::map<QString, DotLayer> saved = SvgDotLayers(svgBytes);
    ASSERT_EQ(saved.size(), drawn.size());
    for (auto& [color, dots] : drawn) {
        ASSERT_TRUE(saved.count(color)) << color.toStdString();
        const DotLayer& layer = saved[color];
        std::set<Dot> centres(dots.begin(), dots.end());
        for (const auto& [x, y] : dots)
            EXPECT_EQ(layer.AlphaAt(x, y), 255) << color.toStdString() << " " << x << "," << y;
        int strays = 0;
        for (int y = 0; y < layer.image.height(); ++y)
            for (int x = 0; x < layer.image.width(); ++x) {
                if (qAlpha(layer.image.pixel(x, y)) == 0)
                    continue;
                const int cx = int(std::lround(layer.x + (x + 0.5) / layer.scale));
                const int cy = int(std::lround(layer.y + (y + 0.5) / layer.scale));
                bool near = false;
                for (int dy = -2; dy <= 2 && !near; ++dy)
                    for (int dx = -2; dx <= 2 && !near; ++dx)
                        near = centres.count({cx + dx, cy + dy}) > 0;
                strays += !near;
            }
        EXPECT_EQ(strays, 0) << color.toStdString();
        // Every dot shows in the PNG: its pixel has the colour of some dot, never the background.
        int white = 0;
        for (const auto& [x, y] : dots)
            white += image.pixelColor(x, y) == Qt::white;
        EXPECT_EQ(white, 0) << color.toStdString();
    }
}

// The report's pages in both models and both looks: every painter state saved is restored, none is
// restored unsaved, and no painter ends with one left over (Qt warns of each).
TEST(ReportPicturesTest, ReportPaintsWithBalancedPainterStates) {
    const CQuellorDoc doc = Study();
    const PainterMessages messages;
    for (const FieldModel model : {FieldModel::Course, FieldModel::Exact})
        for (const auto look : {QuellorLabReport::Look::Paper, QuellorLabReport::Look::Screen}) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
            QPdfWriter pdf(&buffer);
            pdf.setResolution(150);
            QuellorLabReport::SetUpPages(pdf);
            ASSERT_TRUE(QuellorLabReport::Paint(doc, "study.qlr", StudentIdentity(), pdf, model, look));
        }
    EXPECT_EQ(PainterMessages::Received(), QStringList());
}

class ReportCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        QCoreApplication::setOrganizationName("Local AppWizard-Generated Applications");
        QCoreApplication::setApplicationName("Quellor");
        QSettings().clear();
        ASSERT_TRUE(folder.isValid());
        app = std::make_unique<CQuellorApp>(QStringList{});
        app->CreateFrame();
        FramePrompts& prompts = app->frame()->prompts();
        prompts.showError = [this](const QString& text) { errors.append(text); };
        prompts.askSavePath = [this](const QString& suggested, const QString&) {
            suggestions.append(suggested);
            return savePath;
        };
        ASSERT_TRUE(app->frame()->OpenDocumentFile(LAB_TEST_DATA "/quellor/data/study.qlr"));
        ASSERT_EQ(app->doc().m_markCount, 3);
    }

    // The frame's prompts; the suggested path is the frame's (see ReportWindowSuggestsTheStudyAndTheKind).
    ReportWindow::Prompts WindowPrompts() const {
        const FramePrompts& prompts = app->frame()->prompts();
        return {prompts.askSavePath, prompts.showError, {}};
    }

    QTemporaryDir folder;
    std::unique_ptr<CQuellorApp> app;
    QStringList errors;
    QStringList suggestions;
    QString savePath;
};

TEST_F(ReportCommandsTest, SavePictureWritesTheChosenTypeOrSaysWhyNot) {
    app->view()->OnDrawEquipotentials();
    struct Case {
        const char* name;
        QByteArray start;
    };
    for (const Case& c :
         {Case{"p.svg", "<?xml"}, Case{"p.pdf", "%PDF"}, Case{"p.png", "\x89PNG"}, Case{"p", "\x89PNG"}}) {
        savePath = folder.filePath(c.name);
        EXPECT_TRUE(app->frame()->ExecuteCommand(QuellorCommands::SavePicture)) << c.name;
        const QString written = QString(c.name) == "p" ? savePath + ".png" : savePath;
        EXPECT_TRUE(Contents(written).startsWith(c.start)) << c.name;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // Each picture's kind in the name a dialog suggests, beside the study.
    const QString data = QDir(LAB_TEST_DATA "/quellor/data").absolutePath();
    EXPECT_EQ(suggestions.value(0), data + "/study-equipotentials.png");
    app->view()->OnStartWork();
    app->view()->OnChargeVectors();
    app->frame()->ExecuteCommand(QuellorCommands::SavePicture);
    EXPECT_EQ(suggestions.last(), data + "/study-charge-vectors.png");
    app->view()->repaint();
    app->view()->OnStartWork();
    app->frame()->ExecuteCommand(QuellorCommands::SavePicture);
    EXPECT_EQ(suggestions.last(), data + "/study-work.png");

    // Onto a folder: one line, and nothing else changes.
    ASSERT_TRUE(QDir(folder.path()).mkdir("dir.svg"));
    savePath = folder.filePath("dir.svg");
    app->frame()->ExecuteCommand(QuellorCommands::SavePicture);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_FALSE(errors[0].contains('\n'));
    EXPECT_TRUE(errors[0].contains("dir.svg"));

    // Given up: nothing written, nothing said.
    savePath.clear();
    app->frame()->ExecuteCommand(QuellorCommands::SavePicture);
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(ReportCommandsTest, ExportPointsWritesTheMarksAndKeepsAnOldFileOnFailure) {
    savePath = folder.filePath("points");
    ASSERT_TRUE(app->frame()->ExecuteCommand(QuellorCommands::ExportPoints));
    // Named after the study, beside it, so that a second export does not take the first one's name.
    EXPECT_EQ(suggestions.value(0), QDir(LAB_TEST_DATA "/quellor/data").absoluteFilePath("study-points.csv"));
    const QByteArray csv = Contents(savePath + ".csv");
    EXPECT_EQ(csv.toStdString(), QuellorMarks::Csv(app->doc()));
    EXPECT_EQ(csv.count("\r\n"), 4);

    app->doc().AddMark(1.5f, 2.5f);
    savePath = folder.filePath("missing/points.csv");
    ASSERT_FALSE(app->frame()->ExecuteCommand(QuellorCommands::ExportPoints) && errors.isEmpty());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(Contents(folder.filePath("points.csv")), csv);
}

// The marks as a workbook, read back: the CSV's numbers in the panel's formats, the headings with units.
TEST_F(ReportCommandsTest, ExportPointsWritesAWorkbookForAnXlsxName) {
    savePath = folder.filePath("points.xlsx");
    ASSERT_TRUE(app->frame()->ExecuteCommand(QuellorCommands::ExportPoints));
    const IndependentReader::Workbook book = IndependentReader::ReadWorkbook(savePath);
    ASSERT_TRUE(book.ok);
    ASSERT_EQ(book.sheets, QStringList{"Точки"});
    const IndependentReader::Rows& rows = book.cells.at("Точки");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (std::vector<QVariant>{"№", "X, м", "Y, м", "Потенциал, В", "Модель"}));
    const QStringList records =
        QString::fromStdString(QuellorMarks::Csv(app->doc())).split("\r\n", Qt::SkipEmptyParts);
    for (int r = 1; r <= 3; ++r) {
        const QStringList fields = records[r].split(',');
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(rows[r][c].typeId(), QMetaType::Double) << r << c;
            EXPECT_EQ(rows[r][c].toDouble(), fields[c].toDouble()) << r << c;
        }
    }
    EXPECT_EQ(book.formats.at("Точки"), (std::vector<QString>{"0", "0.00", "0.00", "0.0", "General"}));
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(rows[r][4], "course");
    EXPECT_EQ(book.frozen.at("Точки"), "A2");
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ReportCommandsTest, ReportWindowSavesItsTablesAsAWorkbookOrSaysWhyNot) {
    ReportWindow window(app->doc(), "study.qlr", WindowPrompts());
    savePath = folder.filePath("tables");
    ASSERT_TRUE(window.OnSaveTables());
    const IndependentReader::Workbook book = IndependentReader::ReadWorkbook(savePath + ".xlsx");
    ASSERT_TRUE(book.ok);
    EXPECT_EQ(book.sheets, (QStringList{"Линия", "Рабочее поле", "α", "β", "τ", "C", "G", "I", "Поле и линия",
                                        "Потенциалы линий", "Точки"}));
    const IndependentReader::Rows& g = book.cells.at("G");
    EXPECT_EQ(g[0][1], "G(1,j), См/м");
    // The writer keeps 16 significant digits of a double.
    const auto written = [](double value) { return QString::asprintf("%.16G", value).toDouble(); };
    EXPECT_EQ(g[3][1].toDouble(), written(app->doc().m_G[1][3]));
    EXPECT_EQ(book.cells.at("Поле и линия")[1][1].toDouble(), written(app->doc().m_energy));

    // Onto a write-protected workbook: one line, and the old file stays.
    QFile::setPermissions(savePath + ".xlsx", QFileDevice::ReadOwner);
    const QByteArray before = Contents(savePath + ".xlsx");
    app->doc().AddMark(1.5f, 2.5f);
    ReportWindow later(app->doc(), "study.qlr", WindowPrompts());
    EXPECT_FALSE(later.OnSaveTables());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_FALSE(errors[0].contains('\n'));
    EXPECT_EQ(Contents(savePath + ".xlsx"), before);
}

TEST_F(ReportCommandsTest, ReportWindowSavesItsPdfOrSaysWhyNot) {
    ReportWindow window(app->doc(), "study.qlr", WindowPrompts());
    savePath = folder.filePath("report");
    ASSERT_TRUE(window.OnSavePdf());
    const QByteArray pdf = Contents(savePath + ".pdf");
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_GT(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 2);

    savePath = folder.filePath("missing/report.pdf");
    EXPECT_FALSE(window.OnSavePdf());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_FALSE(errors[0].contains('\n'));
}

// From the frame's report command, the window's save dialogs suggest STUDY-KIND beside the study, as the
// frame's own file dialogs do.
TEST_F(ReportCommandsTest, ReportWindowSuggestsTheStudyAndTheKind) {
    bool saved = true;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<ReportWindow*>(QApplication::activeModalWidget());
        if (window) {
            saved = window->OnSavePdf() || window->OnSaveTables(); // given up: nothing written
            window->reject();
        }
        for (QWidget* widget : QApplication::topLevelWidgets()) // a wrong window would block the test
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
                dialog->reject();
    });
    app->frame()->ExecuteCommand(QuellorCommands::LabReport);
    EXPECT_FALSE(saved);
    const QDir data(LAB_TEST_DATA "/quellor/data");
    EXPECT_EQ(suggestions, (QStringList{data.absoluteFilePath("study-report.pdf"),
                                        data.absoluteFilePath("study-tables.xlsx")}));
}

// The text tab, shown, follows the name and the group as they are typed, as the first page does.
TEST_F(ReportCommandsTest, ReportWindowsTextFollowsTheStudentAsTyped) {
    QSettings().remove("Student");
    ReportWindow window(app->doc(), "study.qlr", WindowPrompts());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* tabs = window.findChild<QTabWidget*>();
    auto* text = window.findChild<QTextBrowser*>();
    ASSERT_TRUE(tabs && text);
    tabs->setCurrentWidget(text);
    ASSERT_TRUE(text->isVisible());
    auto* fields = window.findChild<StudentFields*>();
    EXPECT_FALSE(text->toPlainText().contains("Петров"));
    const auto type = [](QLineEdit* edit, const QString& text) { // keys of the Cyrillic layout
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QCoreApplication::sendEvent(edit, &key);
    };
    type(fields->nameEdit(), "Петров Пётр");
    type(fields->groupEdit(), "ЭЭ-22");
    const QString shown = text->toPlainText();
    EXPECT_TRUE(shown.contains("Студент: Петров Пётр")) << shown.left(300).toStdString();
    EXPECT_TRUE(shown.contains("Группа: ЭЭ-22")) << shown.left(300).toStdString();
    QTest::keyClick(fields->nameEdit(), Qt::Key_A, Qt::ControlModifier);
    type(fields->nameEdit(), "Иванов");
    EXPECT_TRUE(text->toPlainText().contains("Студент: Иванов"));
    EXPECT_FALSE(text->toPlainText().contains("Петров"));
    QSettings().remove("Student");
}

// Behind the pages, the report's text as a document a screen reader reads: a named text with the
// study's numbers, the exact model's page after the course's.
TEST_F(ReportCommandsTest, ReportWindowsTextIsReadableAsADocument) {
    // Paragraph, line and table breaks (the document's frame marks U+FDD0, U+FDD1) as single blanks.
    const auto words = [](QString text) {
        for (const int mark : {0x2029, 0x2028, 0xfdd0, 0xfdd1})
            text.replace(QChar(mark), QChar(u' '));
        return text.simplified();
    };
    for (FieldModel model : {FieldModel::Course, FieldModel::Exact}) {
        ReportWindow window(app->doc(), "study.qlr", WindowPrompts(), model);
        auto* text = window.findChild<QTextBrowser*>();
        ASSERT_TRUE(text);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(text);
        ASSERT_TRUE(accessible && accessible->textInterface());
        EXPECT_EQ(accessible->text(QAccessible::Name), "Текст отчёта");
        const QAccessibleTextInterface* reading = accessible->textInterface();
        const QString read = words(reading->text(0, reading->characterCount()));
        QTextDocument expected;
        expected.setHtml(QuellorLabReport::Html(app->doc(), "study.qlr", StudentIdentity(), model));
        const QString whole = words(expected.toPlainText());
        EXPECT_EQ(read.left(whole.size()), whole);
        QTextDocument exact;
        exact.setHtml(QuellorLabReport::ExactHtml(app->doc()));
        EXPECT_EQ(read.contains(words(exact.toPlainText())), model == FieldModel::Exact);
    }
}

// The name and group typed in the report window are kept in the settings, so a later report (and the
// journal's) starts from them, and its first page names them with the date.
TEST_F(ReportCommandsTest, ReportWindowKeepsTheStudentForEveryPaper) {
    QSettings().remove("Student");
    {
        ReportWindow window(app->doc(), "study.qlr", WindowPrompts());
        auto* fields = window.findChild<StudentFields*>();
        ASSERT_NE(fields, nullptr);
        EXPECT_EQ(fields->nameEdit()->text(), "");
        QKeyEvent name(QEvent::KeyPress, 0, Qt::NoModifier, "Петров Пётр");
        QCoreApplication::sendEvent(fields->nameEdit(), &name);
        QKeyEvent group(QEvent::KeyPress, 0, Qt::NoModifier, "ЭЭ-22");
        QCoreApplication::sendEvent(fields->groupEdit(), &group);
    }
    const StudentIdentity kept = StudentIdentity::Load();
    EXPECT_EQ(kept.name, "Петров Пётр");
    EXPECT_EQ(kept.group, "ЭЭ-22");
    ReportWindow again(app->doc(), "study.qlr", {});
    EXPECT_EQ(again.findChild<StudentFields*>()->groupEdit()->text(), "ЭЭ-22");
    const QString html = QuellorLabReport::Html(app->doc(), "study.qlr", kept);
    EXPECT_TRUE(html.contains("Студент: Петров Пётр")) << html.left(600).toStdString();
    EXPECT_TRUE(html.contains("Группа: ЭЭ-22"));
    EXPECT_TRUE(html.contains("Дата: " + QDate::currentDate().toString(Qt::ISODate)) ||
                html.contains("Дата: " + QDate::currentDate().addDays(-1).toString(Qt::ISODate)));
    QSettings().remove("Student");
}

// On paper the work picture has a white ground with dark lines and texts, and no probe readout: the
// last mark's X, Y and potential are written on the screen only.
TEST_F(ReportCommandsTest, PaperPicturesAreWhiteWithDarkTextsAndNoProbeReadout) {
    const struct {
        Rgb colour;
        ColourRole role;
        Rgb paper;
    } palette[] = {{{0, 0, 0}, ColourRole::Fill, {255, 255, 255}},
                   {{0, 0, 0}, ColourRole::Text, {0, 0, 0}},
                   {{255, 255, 255}, ColourRole::Text, {0, 0, 0}},
                   {{255, 255, 255}, ColourRole::Fill, {255, 255, 255}},
                   {{0, 255, 0}, ColourRole::TextGround, {255, 255, 255}},
                   {{0, 255, 0}, ColourRole::Line, {0, 130, 0}},
                   {{192, 192, 192}, ColourRole::Line, {110, 110, 110}},
                   {{0, 0, 255}, ColourRole::Fill, {0, 0, 255}}};
    for (const auto& p : palette)
        EXPECT_EQ(PaperPalette::Colour(p.colour, p.role), p.paper) << p.colour.r << " " << int(p.role);

    const CQuellorDoc& doc = app->doc();
    const QString lastX = QString::asprintf("%3.2f", double(doc.m_markX[doc.m_markCount]));
    for (const bool paper : {false, true}) {
        CQuellorDoc copy = doc;
        CQuellorView view(copy);
        view.setDevicePixelRatio(1);
        view.SetPaper(paper);
        view.setClientSize(1024, 640);
        view.OnStartWork();
        Recording calls;
        RecordingCanvas canvas(calls);
        view.drawing().Replay(canvas, paper ? Recolour(&PaperPalette::Colour) : Recolour());
        int blackArea = 0, probe = 0, lightText = 0;
        for (const DrawCall& call : calls) {
            const bool area = call.kind == DrawCall::Kind::Fill || (call.kind == DrawCall::Kind::Rectangle &&
                                                                    call.brush.style == BrushStyle::Solid);
            if (area && call.brush.color == Rgb{0, 0, 0})
                blackArea += call.rect.width() * call.rect.height();
            if (call.kind == DrawCall::Kind::Text) {
                probe += call.text.trimmed() == lastX.trimmed();
                lightText += call.textColor == Rgb{255, 255, 255};
            }
        }
        if (paper) {
            EXPECT_LT(blackArea, 1024 * 640 / 100); // outlines only
            EXPECT_EQ(probe, 0);
            EXPECT_EQ(lightText, 0);
        } else {
            EXPECT_GT(blackArea, 1024 * 640 / 4); // the screen's black strips
            EXPECT_GE(probe, 1);
        }
    }
}

// A list's copy: the full headings over every cell, or the selected cells alone; cells as they show,
// without the padding blanks of the formats.
TEST(TableCopyTest, CtrlCCopiesTheCellsAsTheTableShowsThem) {
    CCoeffDialog dialog;
    const CQuellorDoc doc = Study();
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            dialog.m_alpha[i][j] = doc.m_alpha[i][j];
            dialog.m_betta[i][j] = doc.m_betta[i][j];
        }
        dialog.m_tau[i] = doc.m_tau[i];
    }
    dialog.Initialize();
    auto* alpha = dialog.Item<ListView>(CCoeffDialog::kListAlpha);
    ASSERT_NE(alpha, nullptr);
    QStringList shown = {"Потенциальные Коэффициенты\talpha(i,j)\talpha(i,j)\talpha(i,j)"};
    for (int row = 0; row < alpha->ItemCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < alpha->ColumnCount(); ++column)
            cells.append(alpha->ItemText(row, column).trimmed());
        shown.append(cells.join('\t'));
    }
    EXPECT_EQ(shown[2], QString::asprintf("1\t%.3e\t%.3e\t%.3e", doc.m_alpha[1][1], doc.m_alpha[2][1],
                                          doc.m_alpha[3][1]));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(alpha, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), shown.join('\n') + '\n');
    // The HTML beside it: the same cells, each value at full precision for a spreadsheet.
    const auto html = IndependentReader::ReadHtmlTable(QGuiApplication::clipboard()->mimeData()->html());
    ASSERT_EQ(html.size(), std::size_t(shown.size()));
    for (std::size_t row = 0; row < html.size(); ++row) {
        QStringList texts;
        for (const IndependentReader::HtmlCell& cell : html[row])
            texts.append(cell.text);
        EXPECT_EQ(texts.join('\t'), shown[int(row)]);
    }
    EXPECT_EQ(html[0][1].sdval, "");
    EXPECT_EQ(html[1][2].sdval, "2"); // a column number
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            const IndependentReader::HtmlCell& cell = html[std::size_t(j) + 1][std::size_t(i)];
            EXPECT_EQ(cell.sdval.toDouble(), doc.m_alpha[i][j]) << i << j << cell.sdval.toStdString();
            EXPECT_EQ(cell.xnum, cell.sdval);
        }

    alpha->setSelectionMode(QAbstractItemView::ExtendedSelection);
    alpha->selectionModel()->select(alpha->model()->index(2, 3), QItemSelectionModel::Select);
    alpha->selectionModel()->select(alpha->model()->index(1, 1), QItemSelectionModel::Select);
    alpha->selectionModel()->select(alpha->model()->index(2, 1), QItemSelectionModel::Select);
    EXPECT_EQ(alpha->CopyText(), QString::asprintf("%.3e\n%.3e\t%.3e\n", doc.m_alpha[1][1], doc.m_alpha[1][2],
                                                   doc.m_alpha[3][2]));
}

TEST(TableCopyTest, LinePotentialsCopyAsLabelAndShownValue) {
    const CQuellorDoc doc = Study();
    CPt_TestDialog dialog;
    dialog.m_maxPotential = doc.m_potentialMax;
    dialog.m_minPotential = doc.m_potentialMin;
    std::copy(std::begin(doc.m_potentialLevel), std::end(doc.m_potentialLevel), dialog.m_linePotential);
    dialog.Initialize();
    const QStringList lines = dialog.CopyText().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], "Потенциал Линии 1\t" + QString::asprintf("%.6g", doc.m_potentialLevel[0]));
    EXPECT_EQ(lines[8],
              "Максимальный Потенциал\t" + dialog.Item<QLineEdit>(CPt_TestDialog::kEditMaxPotential)->text());
    EXPECT_EQ(lines[9], "Минимальный Потенциал\t" + QString::asprintf("%.6g", doc.m_potentialMin));
}

} // namespace
