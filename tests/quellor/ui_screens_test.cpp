// Quellor's work picture on the screens of a lab room: every text of the panel and the legend whole
// inside its box (in the default font where that fits, else in the largest smaller size that does), and
// the field pictures kept inside the plot square.
#include "ImageCanvas.h"
#include "Language.h"
#include "QuellorDoc.h"
#include "QuellorView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Kind = DrawCall::Kind;

struct Screen {
    int width, height; // logical pixels of the client area
};

// The client areas of the lab's screens, logical pixels: whole screens and the client under a frame's
// title, menu, toolbar and status bar, at 1×, and the 1.5× and 2× screens (3200 × 2000 and 3840 × 2160).
const Screen kScreens[] = {{1024, 768},  {1024, 650}, {1280, 1024}, {1280, 906},  {1366, 768}, {1366, 650},
                           {1920, 1080}, {1920, 962}, {2133, 1333}, {2133, 1215}, {768, 1024}, {600, 900}};

// The pixels a null-pen fill of the box covers.
bool Inside(const Rect& cell, const Rect& box) {
    return cell.left >= box.left && cell.top >= box.top && cell.right <= box.right - 1 &&
           cell.bottom <= box.bottom - 1;
}

class ScreensTest : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        doc.OnNewDocument();
        for (int& ok : doc.m_answerOk)
            ok = 1;
        for (float& level : doc.m_enteredLevel)
            level = -1234.56f;
        doc.m_enteredMax = 1234.56f;
        doc.m_enteredMin = -1234.56f;
        view.setClientSize(GetParam().width, GetParam().height);
        view.OnStartWork();
    }

    // The text cell of a recorded text in its own font.
    Rect Cell(const DrawCall& text) {
        measure.SelectFont(text.font);
        const Size extent = measure.GetTextExtent(text.text);
        return {text.rect.left, text.rect.top, text.rect.left + extent.width, text.rect.top + extent.height};
    }

    bool FitsIn(const DrawCall& text, Font font, const Rect& box) {
        DrawCall probe = text;
        probe.font = font;
        return Inside(Cell(probe), box);
    }

    // The panel and legend boxes with their names, the title's box first.
    std::vector<std::pair<std::string, Rect>> Boxes() const {
        std::vector<std::pair<std::string, Rect>> boxes;
        const Rect& first = view.m_panelValueBox[0];
        boxes.push_back({"title", {first.left, view.m_panelRect.top, first.right, first.top - 22}});
        for (int b = 0; b < 9; ++b) {
            boxes.push_back({"panel label " + std::to_string(b), view.m_panelLabelBox[b]});
            boxes.push_back({"panel value " + std::to_string(b), view.m_panelValueBox[b]});
        }
        for (int b = 0; b < 10; ++b) {
            boxes.push_back({"legend label " + std::to_string(b), view.m_legendLabelBox[b]});
            boxes.push_back({"legend value " + std::to_string(b), view.m_legendValueBox[b]});
        }
        return boxes;
    }

    // Every text written in the panel or the legend lies in the box its corner is in, in the default
    // font when that fits and otherwise in the largest smaller height of its face.
    void ExpectTextsInBoxes(const Recording& recording) {
        int checked = 0;
        for (const DrawCall& call : recording) {
            const Point corner = call.from();
            if (call.kind != Kind::Text ||
                (!view.m_panelRect.contains(corner) && !view.m_legendRect.contains(corner)))
                continue;
            std::optional<std::pair<std::string, Rect>> home;
            for (const auto& box : Boxes())
                if (box.second.contains(corner)) {
                    home = box;
                    break;
                }
            ASSERT_TRUE(home) << call.text.toStdString() << " outside every box";
            const Rect& box = home->second;
            const std::string what = call.text.toStdString() + " in " + home->first;
            EXPECT_TRUE(Inside(Cell(call), box)) << what;
            const Font standard = Stock::SystemFont();
            EXPECT_EQ(call.font.face, standard.face) << what;
            EXPECT_EQ(call.font.weight, standard.weight) << what;
            if (FitsIn(call, standard, box)) {
                EXPECT_EQ(call.font, standard) << what;
            } else {
                Font larger = call.font;
                ++larger.height;
                EXPECT_LT(call.font.height, standard.height) << what;
                EXPECT_FALSE(FitsIn(call, larger, box)) << what << " could be larger";
            }
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }

    CQuellorDoc doc;
    CQuellorView view{doc};
    QImage scratch{1, 1, QImage::Format_RGB32};
    ImageCanvas measure{scratch};
};

TEST_P(ScreensTest, PanelAndLegendTextsWholeInTheirBoxes) {
    Recording recording;
    view.setRecording(&recording);
    view.OnRestorePicture();
    view.simulateMouseMove({view.m_plotRect.left + 1, view.m_plotRect.bottom - 1});
    for (auto command :
         {&CQuellorView::OnResultantVectors, &CQuellorView::OnChargeVectors, &CQuellorView::OnImageVectors})
        (view.*command)();
    view.setRecording(nullptr);
    ExpectTextsInBoxes(recording);
}

// A refused entry's name and deviation in its boxes' rows, in both languages, the deviation as long as
// it gets (a 1e6-fold entry).
TEST_P(ScreensTest, RefusedEntriesTextsWholeInTheirRows) {
    for (int& ok : doc.m_answerOk)
        ok = 0;
    for (float& level : doc.m_enteredLevel)
        level = 1e6f * 1234.56f;
    doc.m_enteredMax = doc.m_enteredMin = 1e9f;
    for (const char* language : {"C", "en"}) {
        Language::Install(language, "quellor");
        Recording recording;
        view.setRecording(&recording);
        view.OnRestorePicture();
        view.setRecording(nullptr);
        ExpectTextsInBoxes(recording);
        int refused = 0;
        for (const DrawCall& call : recording)
            refused += call.kind == Kind::Text && call.textColor == view.kRed &&
                       view.m_legendRect.contains(call.from());
        EXPECT_EQ(refused, 20) << language;
        const bool english = std::string(language) == "en";
        EXPECT_EQ(std::any_of(recording.begin(), recording.end(),
                              [](const DrawCall& call) { return call.text == "Line 1 not accepted"; }),
                  english);
    }
    Language::Install("C", "quellor");
}

// Drawn on the window as it is (no recording canvas in between): every label box of the panel and the
// legend holds some of its text's black pixels.
TEST_P(ScreensTest, EveryLabelIsWrittenOnTheWindow) {
    view.OnRestorePicture();
    const QImage& image = view.image();
    auto hasText = [&](const Rect& box) {
        for (int y = box.top; y < box.bottom - 1; ++y)
            for (int x = box.left; x < box.right - 1; ++x)
                if (image.pixelColor(x, y) == QColor(0, 0, 0))
                    return true;
        return false;
    };
    for (int b = 0; b < 4; ++b)
        EXPECT_TRUE(hasText(view.m_panelLabelBox[b])) << "panel label " << b;
    for (int b = 0; b < 10; ++b)
        EXPECT_TRUE(hasText(view.m_legendLabelBox[b])) << "legend label " << b;
}

// A picture command leaves every pixel outside the plot square as it was (the panel boxes 4 to 8 of the
// vector plots aside, which the command writes).
TEST_P(ScreensTest, FieldPicturesStayInsideThePlotSquare) {
    // The given point near the square's left edge, so that the dashed lines and dots reach past it.
    doc.m_pointX = doc.m_xMin + 0.05f;
    doc.m_pointY = doc.m_yMin + 0.3f * (doc.m_yMax - doc.m_yMin);
    view.OnRestorePicture();
    const QImage before = view.image().copy();
    const Rect plot = view.m_plotRect;
    auto expectOutsideUnchanged = [&](const char* command, const Rect& written) {
        const QImage after = view.image();
        int changed = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                const Point p{x, y};
                if (plot.contains(p) || written.contains(p))
                    continue;
                changed += after.pixel(x, y) != before.pixel(x, y);
            }
        EXPECT_EQ(changed, 0) << command << " drew outside the plot square";
    };
    view.OnDrawEquipotentials();
    expectOutsideUnchanged("equipotentials", {});
    const Rect boxes{view.m_panelLabelBox[4].left, view.m_panelLabelBox[4].top, view.m_panelValueBox[8].right,
                     view.m_panelValueBox[8].bottom};
    for (auto command :
         {&CQuellorView::OnResultantVectors, &CQuellorView::OnChargeVectors, &CQuellorView::OnImageVectors}) {
        view.OnRestorePicture();
        (view.*command)();
        expectOutsideUnchanged("vectors", boxes);
    }
}

INSTANTIATE_TEST_SUITE_P(LabScreens, ScreensTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

} // namespace
