#include "MutaviCommands.h"

#include "StandardCommands.h"

namespace MutaviCommands {

const char* const kDocumentString = "Mutavi\n\nMuta\n\n\nMutavi.Document\nMuta Document";
const char* const kFileFilter = "Mutavi journal (*.mtv);;All files (*)";
const char* const kFileExtension = ".mtv";

std::vector<MenuPopup> Menu() {
    using namespace StandardCommand;
    return {
        {"&File",
         {{Start, "&Start"},
          {FileNew, "&New\tCtrl+N"},
          {FileOpen, "&Open...\tCtrl+O"},
          {FileSave, "Sa&ve\tCtrl+S"},
          {FileSaveAs, "Save &As..."},
          {ExportCsv, "Export journal (&CSV)..."},
          {ExportPdf, "Export journal (P&DF)..."},
          {Print, "&Print...\tCtrl+P"},
          {0, {}},
          {FileMruFirst, "Recent File"},
          {0, {}},
          {AppExit, "E&xit"}}},
        {"&Edit",
         {{EditUndo, "&Undo\tCtrl+Z"},
          {0, {}},
          {EditCut, "Cu&t\tCtrl+X"},
          {EditCopy, "&Copy\tCtrl+C"},
          {EditPaste, "&Paste\tCtrl+V"},
          {0, {}},
          {DeleteRow, "&Delete Row\tDel"},
          {ClearJournal, "C&lear Journal"}}},
        {"&View",
         {{ViewToolbar, "&Toolbar"},
          {ViewStatusBar, "&Status Bar"},
          {Image, "&Image"},
          {Scheme, "Sc&heme"},
          {GraphsAndFormulas, "&GraphsAndFormulas"},
          {CloseAllImages, "&Close_All_Images"},
          {0, {}},
          {ViewJournal, "&Journal"},
          {0, {}},
          {ExactModel, "&Exact model"}}},
        {"&Help", {{HelpGuide, "&Guide\tF1"}, {AppAbout, "&About Mutavi..."}}},
        {"&Parameters", {{SetParameters, "&SetPatameters"}}},
    };
}

std::vector<Accelerator> Accelerators() {
    using namespace StandardCommand;
    return {
        {QKeySequence(Qt::CTRL | Qt::Key_N), FileNew},
        {QKeySequence(Qt::CTRL | Qt::Key_O), FileOpen},
        {QKeySequence(Qt::CTRL | Qt::Key_S), FileSave},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), EditUndo},
        {QKeySequence(Qt::CTRL | Qt::Key_X), EditCut},
        {QKeySequence(Qt::CTRL | Qt::Key_C), EditCopy},
        {QKeySequence(Qt::CTRL | Qt::Key_V), EditPaste},
        {QKeySequence(Qt::ALT | Qt::Key_Backspace), EditUndo},
        {QKeySequence(Qt::SHIFT | Qt::Key_Delete), EditCut},
        {QKeySequence(Qt::CTRL | Qt::Key_Insert), EditCopy},
        {QKeySequence(Qt::SHIFT | Qt::Key_Insert), EditPaste},
        {QKeySequence(Qt::Key_F6), NextPane},
        {QKeySequence(Qt::SHIFT | Qt::Key_F6), PrevPane},
        {QKeySequence(Qt::Key_Delete), DeleteRow},
        {QKeySequence(Qt::CTRL | Qt::Key_P), Print},
        {QKeySequence(Qt::Key_F1), HelpGuide},
    };
}

QString GuideResource(const QString& languageCode) {
    return languageCode.startsWith(QStringLiteral("ru")) ? QStringLiteral(":/mutavi/guide_ru.html")
                                                         : QStringLiteral(":/mutavi/guide_en.html");
}

} // namespace MutaviCommands
