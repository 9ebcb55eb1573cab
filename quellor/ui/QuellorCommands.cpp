/*
 * Supplies the fixed tables from which the framework builds the user interface: the document
 * template, the menu, the accelerators and the toolbar, along with the choice of the guide page.
 * The tables are tied together by command identifiers, so a command offered in several places must
 * use the same identifier in each. Menu texts and tooltips go through one translation context and
 * are looked up at each call. Whether the answer key is hidden is read separately, and the caller
 * passes the result to Menu.
 */
#include "QuellorCommands.h"

#include "HighResolutionBitmaps.h"
#include "StandardCommands.h"

#include <QCoreApplication>
#include <QSettings>

namespace QuellorCommands {

namespace {
// The translation context of the menu texts.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(QuellorCommands)
};
} // namespace

// Fields are told apart by position between the line breaks. The second one is empty and has to
// stay, or those after it would move up by one place.
const char* const kDocumentString =
    "Quellor\n\nQuel\nQuel Files (*.qlr)\n.qlr\nQuellor.Document\nQuel Document";

DocumentTemplate Template() {
    DocumentTemplate docTemplate = DocumentTemplate::FromString(kDocumentString);
    // The string has no translated name for a new study, so it is set after parsing.
    docTemplate.untitledName = Text::tr("Безымянный");
    return docTemplate;
}

// A tab in an item's text sets off the shortcut shown to the user. The shortcuts of this program's
// own commands are bound in Accelerators, so a key has to be changed in both places. Entries with
// identifier 0 and no text stand between groups of commands.
std::vector<MenuPopup> Menu(bool withAnswerKey) {
    using namespace StandardCommand;
    std::vector<MenuPopup> menu = {
        {Text::tr("&Файл  "),
         {{FileNew, Text::tr("&Новый\tCtrl+N")},
          {FileOpen, Text::tr("&Открыть...\tCtrl+O")},
          {FileSave, Text::tr("&Сохранить\tCtrl+S")},
          {FileSaveAs, Text::tr("Сохранить &Как...")},
          {0, {}},
          {LabReport, Text::tr("О&тчёт…\tCtrl+R")},
          {SavePicture, Text::tr("Сохранить &рисунок…")},
          {ExportPoints, Text::tr("&Экспорт точек…")},
          {0, {}},
          {FileMruFirst, Text::tr("Recent File")},
          {0, {}},
          {AppExit, Text::tr("&Выход")}}},
        {Text::tr("&Правка  "),
         {{EditUndo, Text::tr("&Отменить\tCtrl+Z")},
          {EditRedo, Text::tr("&Повторить\tCtrl+Y")},
          {0, {}},
          {DeletePoint, Text::tr("&Удалить точку\tDel")},
          {DeleteAllPoints, Text::tr("Удалить &все точки\tCtrl+Del")}}},
        {Text::tr("&Вид  "),
         {{StartWork, Text::tr("&Начать работу\tF5")},
          {WorkFieldSize, Text::tr("&Размер Рабочего Поля")},
          {ExactModel, Text::tr("&Точная модель поля")}}},
        {Text::tr("Трехпроводная &Линия  "), {{LineParameters, Text::tr("&Параметры Линии")}}},
        {Text::tr("&Эквипотенциальные Линии  "), {{SetPotentials, Text::tr("&Задание Потенциалов")}}},
        {Text::tr("&Картина Поля  "),
         {{DrawEquipotentials, Text::tr("&Рисование Линий Равного Потенциала")},
          {ChargeVectors, Text::tr("Векторы Напряженности в Точке (от &зарядов)")},
          {ImageVectors, Text::tr("Векторы Напряженности в Точке (от зеркальных &изображений)")},
          {ResultantVectors, Text::tr("Р&езультирующие Векторы Напряженности в Точке")},
          {RestorePicture, Text::tr("&Восстановление Картины Поля")}}},
        {Text::tr("К&оэффициенты и Параметры Поля  "),
         {{CoefficientTable, Text::tr("&Таблица Коэффициентов")},
          {FieldAndLineParameters, Text::tr("&Параметры Поля и Линии")}}},
        {Text::tr("&Авторы  "), {{AppAbout, Text::tr("&Авторы")}, {HelpGuide, Text::tr("&Руководство\tF1")}}},
    };
    // Added after the fixed popups, so their positions are the same with and without the answer
    // key: it takes index 8, behind indexes 0 to 7.
    if (withAnswerKey)
        menu.push_back({Text::tr("П&Т  "), {{LinePotentialValues, Text::tr("&Значение Потенциалов Линий")}}});
    return menu;
}

bool AnswerKeyHidden() {
    // The setting is read afresh on each call, and a missing value gives false, so the answer key
    // is shown unless it has been hidden explicitly.
    return QSettings().value(QString::fromLatin1(kHideAnswerKeySetting), false).toBool();
}

std::vector<Accelerator> Accelerators() {
    using namespace StandardCommand;
    // The standard table comes first and the program's own keys are appended to it. Keys such as
    // Ctrl+S are not listed here.
    std::vector<Accelerator> table = StandardAccelerators();
    table.insert(table.end(), {
                                  {QKeySequence(Qt::CTRL | Qt::Key_R), LabReport},
                                  {QKeySequence(Qt::Key_F5), StartWork},
                                  {QKeySequence(Qt::Key_Delete), DeletePoint},
                                  {QKeySequence(Qt::CTRL | Qt::Key_Delete), DeleteAllPoints},
                                  {QKeySequence(Qt::Key_F1), HelpGuide},
                              });
    return table;
}

// The identifiers and the tooltips are parallel lists, matched by position: a new button needs an
// entry in both, at the same place.
ToolbarLayout Toolbar() {
    return {HighResolutionBitmaps::Load(QStringLiteral(":/quellor/res/toolbar.png")),
            {130, 15},
            {StartWork, DeletePoint, DeleteAllPoints},
            Text::tr("Панель инструментов"),
            {Text::tr("Начать работу"), Text::tr("Удалить точку"), Text::tr("Удалить все точки")}};
}

// Only the start of the code is compared, with case: "en" and "en_GB" give the English page, while
// "ru", "de" and an empty code give the Russian one.
QString GuideResource(const QString& languageCode) {
    return languageCode.startsWith(QStringLiteral("en")) ? QStringLiteral(":/quellor/res/guide_en.html")
                                                         : QStringLiteral(":/quellor/res/guide_ru.html");
}

} // namespace QuellorCommands
