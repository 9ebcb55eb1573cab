#include "MainFrm.h"

#include "AboutDlg.h"
#include "HighResolutionBitmaps.h"
#include "QuellorCommandIds.h"
#include "QuellorDocCommands.h"
#include "QuellorView.h"
#include "StandardCommands.h"

#include <QIcon>

const QString CMainFrame::kDocumentStrings =
    QStringLiteral("Quellor\n\nQuel\nQuel Files (*.qlr)\n.qlr\nQuellor.Document\nQuel Document");

std::vector<MenuPopup> CMainFrame::MenuTable() {
    namespace S = StandardCommand;
    namespace Q = QuellorCommand;
    return {
        {QStringLiteral("&Файл  "),
         {{S::FileNew, QStringLiteral("&Новый\tCtrl+N")},
          {S::FileOpen, QStringLiteral("&Открыть...\tCtrl+O")},
          {S::FileSave, QStringLiteral("&Сохранить\tCtrl+S")},
          {S::FileSaveAs, QStringLiteral("Сохранить &Как...")},
          {0, {}},
          {S::FileMruFirst, QStringLiteral("Recent File")},
          {0, {}},
          {S::AppExit, QStringLiteral("Выход")}}},
        {QStringLiteral("&Вид  "), {{Q::WorkFieldSize, QStringLiteral("Размер Рабочего Поля")}}},
        {QStringLiteral("Трехпроводная Линия  "), {{Q::LineParameters, QStringLiteral("Параметры Линии")}}},
        {QStringLiteral("Эквипотенциальные Линии  "),
         {{Q::SetPotentials, QStringLiteral("Задание Потенциалов")}}},
        {QStringLiteral("Картина Поля  "),
         {{Q::DrawEquipotentials, QStringLiteral("Рисование Линий Равного Потенциала")},
          {Q::ChargeVectors, QStringLiteral("Векторы Напряженности в Точке (от зарядов)")},
          {Q::ImageVectors, QStringLiteral("Векторы Напряженности в Точке (от зеркальных изображений)")},
          {Q::ResultantVectors, QStringLiteral("Результирующие Векторы Напряженности в Точке")},
          {Q::RestorePicture, QStringLiteral("Восстановление Картины Поля")}}},
        {QStringLiteral("Коэффициенты и Параметры Поля  "),
         {{Q::CoefficientTable, QStringLiteral("Таблица Коэффициентов")},
          {Q::FieldAndLineParameters, QStringLiteral("Параметры Поля и Линии")}}},
        {QStringLiteral("&Авторы  "), {{S::AppAbout, QStringLiteral("&Авторы")}}},
        {QStringLiteral("ПТ  "), {{Q::LinePotentialValues, QStringLiteral("Значение Потенциалов Линий")}}},
    };
}

std::vector<Accelerator> CMainFrame::AcceleratorTable() {
    namespace S = StandardCommand;
    return {
        {QKeySequence(Qt::CTRL | Qt::Key_N), S::FileNew},
        {QKeySequence(Qt::CTRL | Qt::Key_O), S::FileOpen},
        {QKeySequence(Qt::CTRL | Qt::Key_S), S::FileSave},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), S::EditUndo},
        {QKeySequence(Qt::ALT | Qt::Key_Backspace), S::EditUndo},
        {QKeySequence(Qt::CTRL | Qt::Key_X), S::EditCut},
        {QKeySequence(Qt::SHIFT | Qt::Key_Delete), S::EditCut},
        {QKeySequence(Qt::CTRL | Qt::Key_C), S::EditCopy},
        {QKeySequence(Qt::CTRL | Qt::Key_Insert), S::EditCopy},
        {QKeySequence(Qt::CTRL | Qt::Key_V), S::EditPaste},
        {QKeySequence(Qt::SHIFT | Qt::Key_Insert), S::EditPaste},
        {QKeySequence(Qt::Key_F6), S::NextPane},
        {QKeySequence(Qt::SHIFT | Qt::Key_F6), S::PrevPane},
    };
}

QRect CMainFrame::WindowRect(const QRect& screen) {
    return QRect(0, 0, screen.width(), int(screen.height() / 1.05));
}

FrameSettings CMainFrame::Settings() {
    FrameSettings settings;
    settings.docTemplate = DocumentTemplate::FromString(kDocumentStrings);
    settings.menu = MenuTable();
    settings.accelerators = AcceleratorTable();
    settings.toolbar = ToolbarLayout{
        HighResolutionBitmaps::Load(QStringLiteral(":/quellor/res/toolbar.png")),
        {130, 15},
        {QuellorCommand::StartWork, QuellorCommand::DeletePoint, QuellorCommand::DeleteAllPoints}};
    settings.windowRect = &CMainFrame::WindowRect;
    settings.icon = QIcon(QStringLiteral(":/quellor/res/icon128.png"));
    return settings;
}

CMainFrame::CMainFrame(CQuellorDoc& doc, Document& document, CQuellorView* view, RecentFileList& recentFiles)
    : MainFrame(Settings(), document, view, recentFiles), m_quellorView(view) {
    BindCommands(doc);
    updateCommandStates();
}

CMainFrame::~CMainFrame() {
    delete m_docCommands;
}

// Each identifier gets exactly one handler: the view's drawing and toolbar commands, the document's
// dialog commands, the application's About box.
void CMainFrame::BindCommands(CQuellorDoc& doc) {
    namespace Q = QuellorCommand;
    CQuellorView* v = m_quellorView;
    CommandTable& table = commands();
    table.Bind(Q::StartWork, [v] { v->OnStartWork(); });
    table.Bind(Q::DeletePoint, [v] { v->OnDeletePoint(); });
    table.Bind(Q::DeleteAllPoints, [v] { v->OnDeleteAllPoints(); });
    table.Bind(Q::DrawEquipotentials, [v] { v->OnDrawEquipotentials(); });
    table.Bind(Q::ResultantVectors, [v] { v->OnResultantVectors(); });
    table.Bind(Q::ChargeVectors, [v] { v->OnChargeVectors(); });
    table.Bind(Q::ImageVectors, [v] { v->OnImageVectors(); });
    table.Bind(Q::RestorePicture, [v] { v->OnRestorePicture(); });

    m_docCommands = new QuellorDocCommands(doc, this);
    QuellorDocCommands* d = m_docCommands;
    table.Bind(Q::LineParameters, [d] { d->OnLineParameters(); });
    table.Bind(Q::WorkFieldSize, [d] { d->OnWorkFieldSize(); });
    table.Bind(Q::SetPotentials, [d] { d->OnSetPotentials(); });
    table.Bind(Q::LinePotentialValues, [d] { d->OnLinePotentialValues(); });
    table.Bind(Q::CoefficientTable, [d] { d->OnCoefficientTable(); });
    table.Bind(Q::FieldAndLineParameters, [d] { d->OnFieldAndLineParameters(); });

    table.Bind(StandardCommand::AppAbout, [this] {
        CAboutDlg about(this);
        about.exec();
    });
}
