// Quellor's dialogs: each template's identity, and the properties every dialog template must have.
#include <AboutDlg.h>
#include <CoeffDialog.h>
#include <DialogChecks.h>
#include <FW.h>
#include <OutputFieldParameters.h>
#include <ParametersOfWiresDialog.h>
#include <PotentialDialog.h>
#include <Pt_TestDialog.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Holds a table of the expected identity of Quellor's dialogs and runs each row through two tests.
// The first compares the static template with the row, then builds the dialog and checks its title
// and pixel size before it is initialized. The second checks the controls after Initialize and
// again after Open, since showing a dialog may change its layout.
struct DialogCase {
    int id;
    const char* caption;
    int width, height; // dialog units
    // A plain function pointer, so the template can be read without building a dialog.
    const DialogTemplate& (*resource)();
    std::function<std::unique_ptr<Dialog>()> make;
};

// Erases the concrete dialog type: each lambda's unique_ptr<D> converts to unique_ptr<Dialog>,
// letting different classes share one table.
template <class D> std::function<std::unique_ptr<Dialog>()> Maker() {
    return [] { return std::make_unique<D>(); };
}

// Both tests loop over this table alone, so a new dialog is covered only once it has a row here.
const DialogCase kDialogs[] = {
    {100, "О Программе...", 267, 55, &CAboutDlg::Resource, Maker<CAboutDlg>()},
    {130, "Параметры Линии", 239, 163, &CParametersOfWiresDialog::Resource,
     Maker<CParametersOfWiresDialog>()},
    {131, "Размер Рабочего Поля", 275, 66, &CFW::Resource, Maker<CFW>()},
    {132, "Задание Потенциалов Линий", 413, 122, &CPotentialDialog::Resource, Maker<CPotentialDialog>()},
    {133, "Потенциалы Линий (В)", 120, 306, &CPt_TestDialog::Resource, Maker<CPt_TestDialog>()},
    {134, "Потенциальные Коэффициенты и Другие Параметры Линии", 536, 314, &CCoeffDialog::Resource,
     Maker<CCoeffDialog>()},
    {136, "Параметры Поля и Линии", 407, 210, &COutputFieldParameters::Resource,
     Maker<COutputFieldParameters>()},
};

TEST(QuellorDialogs, TemplatesCarryTheirNumbersCaptionsAndSizes) {
    for (const DialogCase& c : kDialogs) {
        const DialogTemplate& resource = c.resource();
        EXPECT_EQ(resource.id, c.id);
        // Compares the text, not the pointers; the id is streamed because the loop carries on
        // after a failed row.
        EXPECT_STREQ(resource.caption, c.caption) << c.id;
        EXPECT_EQ(resource.width, c.width) << c.id;
        EXPECT_EQ(resource.height, c.height) << c.id;
        EXPECT_STREQ(resource.fontFace, "MS Sans Serif") << c.id;
        EXPECT_EQ(resource.fontPointSize, 8) << c.id;
        const std::unique_ptr<Dialog> dialog = c.make();
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.caption)) << c.id;
        // The expected pixels come from the dialog's own units, so no font-dependent size is fixed
        // here: row 100 expects ToPixelsX(267) by ToPixelsY(55).
        EXPECT_EQ(dialog->size(),
                  QSize(dialog->Units().ToPixelsX(c.width), dialog->Units().ToPixelsY(c.height)))
            << c.id;
    }
}

TEST(QuellorDialogs, EveryControlInPlaceApartWithItsTextWholeInTabOrder) {
    for (const DialogCase& c : kDialogs) {
        const std::unique_ptr<Dialog> dialog = c.make();
        dialog->Initialize();
        ExpectSoundDialog(*dialog);
        dialog->Open(); // shown, as the student sees it
        ExpectSoundDialog(*dialog);
        dialog->ClickButton(IDCANCEL);
    }
}

} // namespace
