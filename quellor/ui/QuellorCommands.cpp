#include "QuellorCommands.h"

#include "HighResolutionBitmaps.h"
#include "StandardCommands.h"

namespace QuellorCommands {

const char* const kDocumentString =
    "Quellor\n\nQuel\nQuel Files (*.qlr)\n.qlr\nQuellor.Document\nQuel Document";

std::vector<MenuPopup> Menu() {
    using namespace StandardCommand;
    return {
        {QStringLiteral("&Файл  "),
         {{FileNew, QStringLiteral("&Новый\tCtrl+N")},
          {FileOpen, QStringLiteral("&Открыть...\tCtrl+O")},
          {FileSave, QStringLiteral("&Сохранить\tCtrl+S")},
          {FileSaveAs, QStringLiteral("Сохранить &Как...")},
          {0, {}},
          {LabReport, QStringLiteral("О&тчёт…\tCtrl+R")},
          {SavePicture, QStringLiteral("Сохранить &рисунок…")},
          {ExportPoints, QStringLiteral("&Экспорт точек (CSV)…")},
          {0, {}},
          {FileMruFirst, QStringLiteral("Recent File")},
          {0, {}},
          {AppExit, QStringLiteral("&Выход")}}},
        {QStringLiteral("&Правка  "),
         {{EditUndo, QStringLiteral("&Отменить\tCtrl+Z")},
          {EditRedo, QStringLiteral("&Повторить\tCtrl+Y")},
          {0, {}},
          {DeletePoint, QStringLiteral("&Удалить точку\tDel")},
          {DeleteAllPoints, QStringLiteral("Удалить &все точки\tCtrl+Del")}}},
        {QStringLiteral("&Вид  "),
         {{StartWork, QStringLiteral("&Начать работу\tF5")},
          {WorkFieldSize, QStringLiteral("&Размер Рабочего Поля")},
          {ExactModel, QStringLiteral("&Точная модель поля")}}},
        {QStringLiteral("Трехпроводная &Линия  "), {{LineParameters, QStringLiteral("&Параметры Линии")}}},
        {QStringLiteral("&Эквипотенциальные Линии  "),
         {{SetPotentials, QStringLiteral("&Задание Потенциалов")}}},
        {QStringLiteral("&Картина Поля  "),
         {{DrawEquipotentials, QStringLiteral("&Рисование Линий Равного Потенциала")},
          {ChargeVectors, QStringLiteral("Векторы Напряженности в Точке (от &зарядов)")},
          {ImageVectors, QStringLiteral("Векторы Напряженности в Точке (от зеркальных &изображений)")},
          {ResultantVectors, QStringLiteral("Р&езультирующие Векторы Напряженности в Точке")},
          {RestorePicture, QStringLiteral("&Восстановление Картины Поля")}}},
        {QStringLiteral("К&оэффициенты и Параметры Поля  "),
         {{CoefficientTable, QStringLiteral("&Таблица Коэффициентов")},
          {FieldAndLineParameters, QStringLiteral("&Параметры Поля и Линии")}}},
        {QStringLiteral("&Авторы  "),
         {{AppAbout, QStringLiteral("&Авторы")}, {HelpGuide, QStringLiteral("&Руководство\tF1")}}},
        {QStringLiteral("П&Т  "), {{LinePotentialValues, QStringLiteral("&Значение Потенциалов Линий")}}},
    };
}

std::vector<Accelerator> Accelerators() {
    using namespace StandardCommand;
    return {
        {QKeySequence(Qt::CTRL | Qt::Key_N), FileNew},
        {QKeySequence(Qt::CTRL | Qt::Key_O), FileOpen},
        {QKeySequence(Qt::CTRL | Qt::Key_S), FileSave},
        {QKeySequence(Qt::CTRL | Qt::Key_R), QuellorCommands::LabReport},
        {QKeySequence(Qt::Key_F5), StartWork},
        {QKeySequence(Qt::Key_Delete), DeletePoint},
        {QKeySequence(Qt::CTRL | Qt::Key_Delete), DeleteAllPoints},
        {QKeySequence(Qt::Key_F1), HelpGuide},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), EditUndo},
        {QKeySequence(Qt::ALT | Qt::Key_Backspace), EditUndo},
        {QKeySequence(Qt::CTRL | Qt::Key_Y), EditRedo},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), EditRedo},
        {QKeySequence(Qt::CTRL | Qt::Key_X), EditCut},
        {QKeySequence(Qt::SHIFT | Qt::Key_Delete), EditCut},
        {QKeySequence(Qt::CTRL | Qt::Key_C), EditCopy},
        {QKeySequence(Qt::CTRL | Qt::Key_Insert), EditCopy},
        {QKeySequence(Qt::CTRL | Qt::Key_V), EditPaste},
        {QKeySequence(Qt::SHIFT | Qt::Key_Insert), EditPaste},
        {QKeySequence(Qt::Key_F6), NextPane},
        {QKeySequence(Qt::SHIFT | Qt::Key_F6), PrevPane},
    };
}

ToolbarLayout Toolbar() {
    return {HighResolutionBitmaps::Load(QStringLiteral(":/quellor/res/toolbar.png")),
            {130, 15},
            {StartWork, DeletePoint, DeleteAllPoints},
            QStringLiteral("Панель инструментов"),
            {QStringLiteral("Начать работу"), QStringLiteral("Удалить точку"),
             QStringLiteral("Удалить все точки")}};
}

QString GuideResource(const QString& languageCode) {
    return languageCode.startsWith(QStringLiteral("en")) ? QStringLiteral(":/quellor/res/guide_en.html")
                                                         : QStringLiteral(":/quellor/res/guide_ru.html");
}

} // namespace QuellorCommands
