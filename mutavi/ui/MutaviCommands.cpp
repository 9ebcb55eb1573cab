/*
 * Holds the program's fixed tables: document strings, menu, keys and guide pages. Menu and
 * Template translate their texts at each call, so they give the language in force then and a table
 * already handed out does not change with it. A command's number ties its menu entry to its key
 * and to the handler bound in the frame.
 */
#include "MutaviCommands.h"

#include "StandardCommands.h"

#include <QCoreApplication>

namespace MutaviCommands {

namespace {
// The translation context of the menu texts.
struct Text {
    // Gives tr to a struct that is no QObject. The name must match the context in the translation
    // files.
    Q_DECLARE_TR_FUNCTIONS(MutaviCommands)
};
} // namespace

// Seven fields in the order of an MFC document string. A field is known by its place, so an empty
// one still needs its line break.
const char* const kDocumentString = "Mutavi\n\nMuta\n\n\nMutavi.Document\nMuta Document";
// Only marked for translation here; CMainFrame::Settings translates it under the same context.
// Qt's file dialogs split filters at ";;".
const char* const kFileFilter = QT_TRANSLATE_NOOP("MutaviCommands", "Mutavi journal (*.mtv);;All files (*)");
const char* const kFileExtension = ".mtv";

DocumentTemplate Template() {
    DocumentTemplate docTemplate = DocumentTemplate::FromString(kDocumentString);
    docTemplate.untitledName = Text::tr("Untitled");
    return docTemplate;
}

std::vector<MenuPopup> Menu() {
    using namespace StandardCommand;
    // The English texts are the keys to their translations, so a changed letter loses the
    // translation. A key named after \t must agree with Accelerators.
    return {
        {Text::tr("&File"),
         {{Start, Text::tr("&Start")},
          {FileNew, Text::tr("&New\tCtrl+N")},
          {FileOpen, Text::tr("&Open...\tCtrl+O")},
          {FileSave, Text::tr("Sa&ve\tCtrl+S")},
          {FileSaveAs, Text::tr("Save &As...")},
          {ExportCsv, Text::tr("Export journal (&CSV)...")},
          {ExportXlsx, Text::tr("Export journal (X&LSX)...")},
          {ExportPdf, Text::tr("Export journal (P&DF)...")},
          {Print, Text::tr("&Print...\tCtrl+P")},
          {0, {}},
          {FileMruFirst, Text::tr("Recent File")},
          {0, {}},
          {AppExit, Text::tr("E&xit")}}},
        {Text::tr("&Edit"),
         {{EditUndo, Text::tr("&Undo\tCtrl+Z")},
          {EditRedo, Text::tr("&Redo\tCtrl+Y")},
          {0, {}},
          {EditCut, Text::tr("Cu&t\tCtrl+X")},
          {EditCopy, Text::tr("&Copy\tCtrl+C")},
          {EditPaste, Text::tr("&Paste\tCtrl+V")},
          {0, {}},
          {DeleteRow, Text::tr("&Delete Row\tDel")},
          {ClearJournal, Text::tr("C&lear Journal")}}},
        {Text::tr("&View"),
         {{ViewToolbar, Text::tr("&Toolbar")},
          {ViewStatusBar, Text::tr("&Status Bar")},
          {Image, Text::tr("&Image")},
          {Scheme, Text::tr("Sc&heme")},
          {GraphsAndFormulas, Text::tr("&GraphsAndFormulas")},
          {CloseAllImages, Text::tr("&Close_All_Images")},
          {0, {}},
          {ViewJournal, Text::tr("&Journal")},
          {0, {}},
          {ExactModel, Text::tr("&Exact model")}}},
        {Text::tr("&Help"), {{HelpGuide, Text::tr("&Guide\tF1")}, {AppAbout, Text::tr("&About Mutavi...")}}},
        {Text::tr("&Parameters"), {{SetParameters, Text::tr("&SetPatameters")}}},
    };
}

std::vector<Accelerator> Accelerators() {
    using namespace StandardCommand;
    std::vector<Accelerator> table = StandardAccelerators();
    table.insert(table.end(), {
                                  {QKeySequence(Qt::Key_Delete), DeleteRow},
                                  {QKeySequence(Qt::CTRL | Qt::Key_P), Print},
                                  {QKeySequence(Qt::Key_F1), HelpGuide},
                              });
    return table;
}

QString GuideResource(const QString& languageCode) {
    // Compares the beginning only: "ru" and "ru_RU" give the Russian guide, while "de" or an empty
    // code gives the English one.
    return languageCode.startsWith(QStringLiteral("ru")) ? QStringLiteral(":/mutavi/guide_ru.html")
                                                         : QStringLiteral(":/mutavi/guide_en.html");
}

} // namespace MutaviCommands
