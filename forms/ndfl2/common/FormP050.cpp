#include "forms/ndfl2/common/FormP050.h"

#include "forms/common/Host.h"
#include "forms/ndfl2/common/CertWalk.h"
#include "forms/ndfl2/common/CodeTables.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "framework/output/Peop.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <array>
#include <string_view>

namespace ndfl2 {

const std::array<TAddressPanelField, 10> AddressPanelFields = {{
    {"EditARusCntr", "Страна", "РСН"},
    {"EditARusPost", "Индекс", "РИ"},
    {"EditARusRegn", "Регион", "РРН", "РРС"},
    {"EditARusDist", "Район", "РЙН", "РЙС"},
    {"EditARusCity", "Город", "РГН", "РГС"},
    {"EditARusTown", "Нас.пункт", "РПН", "РПС"},
    {"EditARusStrt", "Улица", "РУН", "РУС"},
    {"EditARusHous", "Дом", "РД"},
    {"EditARusBldn", "Корп.", "РО"},
    {"EditARusFlat", "Кв.", "РК"},
}};

namespace {

const char *const ImportHint2010 = "Импорт данных из пакета программ \"Мирван\"";
// The commands named after the card's word (add, edit, delete, unlock, choose) are left to it.
const TP050FormText ListTextRows2010[] = {
    {"MenuFileFile", "Сведения", nullptr},
    {"ToolButtonFile", "Сведения", "Формирование файла сведений"},
    {"MenuFileCancel", "Выход", nullptr},
    {"ToolButtonCancel", "Выход", "Закрыть отчет"},
    {"MenuEditImport", "Импорт данных", nullptr},
    {"ToolButtonImport", "Импорт данных", ImportHint2010},
    {"MenuEditImpRur", "Импорт данных (Новый)", "Импорт данных (Новый)"},
    {"ToolButtonImpRur", "Импорт данных (Новый)",
     "Импорт данных из пакета программ \"Мирван\" (Новый)"},
    {"PanelMain", nullptr, "Список карточек"},
};

const TP050FormText ListTextRows2017[] = {
    {"MenuFileCancel", "Выход", nullptr},
    {"ToolButtonCancel", "Выход", nullptr},
    {"BitBtnCancel", "Выход", nullptr},
};

const char *const Caution = "Внимание";

bool FormTextNamed(std::span<const TP050FormText> Texts, std::string_view Name) {
  return std::any_of(Texts.begin(), Texts.end(),
                     [Name](const TP050FormText &T) { return T.Name == Name; });
}

// One outside module of the list: its wrapper shared through the globals and what its log
// names it.
struct TListModule {
  TLxDllFrm *Dll;
  const char *FileName, *LogName;
};

} // namespace

const std::span<const TP050FormText> ListTexts2010 = ListTextRows2010;
const std::span<const TP050FormText> ListTexts2017 = ListTextRows2017;

TFormP050::TFormP050(kit::THost &Host, const TP050Edition &Edition, const std::string &Caption)
    : TLxListWindow(nullptr), Host(Host), Globals(Host.GlobalsAs<THeadVarNdfl2>()),
      Edition(Edition) {
  setObjectName(QStringLiteral("FormP050"));
  if (Edition.Size.isValid())
    resize(Edition.Size);
  if (Edition.MinSize.isValid())
    setMinimumSize(Edition.MinSize);
  if (Edition.ToolBarTexts)
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  if (Edition.CodeTables)
    CodeBooks = std::make_unique<TCodeTables>(Globals, IntOfStr(Host.Globals().Year));
  setWindowTitle(CpToQt(Caption));
  BitBtnAdd = EditButtonAdd("BitBtnAdd", "Доба&вить", 4);
  BitBtnEdit = EditButtonAdd("BitBtnEdit", "Ис&править", 32);
  BitBtnDel = EditButtonAdd("BitBtnDel", "У&далить", 60);
  BitBtnUnlock = EditButtonAdd("BitBtnUnlock", "Раз&блокировать", 88);
  ComboBoxMonthMax = new QComboBox(PanelEdit);
  ComboBoxMonthMax->setObjectName(QStringLiteral("ComboBoxMonthMax"));
  ComboBoxMonthMax->setGeometry(4, 132, 120, 25);
  for (int m = 1; m <= 12; ++m)
    ComboBoxMonthMax->addItem(CpToQt(MonthNameOfNumber(m)));
  ComboBoxMonthMax->setCurrentIndex(11);
  BitBtnImpRur = EditButtonAdd("BitBtnImpRur", "И&мпорт", 160);
  BitBtnZero = EditButtonAdd("BitBtnZero", "Обнуление", 196);
  if (Edition.RenumberBevel) {
    auto *bevel = new QFrame(PanelEdit);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(4, 227, 120, 4);
  }
  LabelRenum = new QLabel(CpToQt("Нач. номер:"), PanelEdit);
  LabelRenum->setObjectName(QStringLiteral("LabelRenum"));
  // The start number, 40 wide, stands beside its label.
  LabelRenum->setGeometry(4, 236, 78, 16);
  EditRenum = new QLineEdit(QStringLiteral("1"), PanelEdit);
  EditRenum->setObjectName(QStringLiteral("EditRenum"));
  EditRenum->setGeometry(84, 234, 40, 21);
  BitBtnRenum = EditButtonAdd("BitBtnRenum", "Нумерация", 276);
  if (Edition.BoldBox) {
    CheckBoxBold = new QCheckBox(CpToQt("Жирный &шрифт"), PanelEdit);
    CheckBoxBold->setObjectName(QStringLiteral("CheckBoxBold"));
    CheckBoxBold->setGeometry(4, 320, 120, 21);
    CheckBoxBold->setChecked(true);
    // It stands at the panel's bottom at every size, the maximised window's too.
    PanelEdit->installEventFilter(this);
    connect(CheckBoxBold, &QCheckBox::toggled, this, [this](bool Bold) {
      QFont f = font();
      f.setBold(Bold);
      setFont(f);
      View->ColumnsDefine();
    });
  }

  // "Да" is the window's default button; the list's own Enter runs it only while it is allowed.
  BitBtnOK->setDefault(true);
  LabelProgress = new QLabel(PanelResult);
  LabelProgress->setObjectName(QStringLiteral("LabelProgress"));
  BitBtnFile = LxButtonMake(PanelResult, "BitBtnFile", "Фа&йл", "");
  BitBtnReestr = LxButtonMake(PanelResult, "BitBtnReestr", "Р&еестр",
                              "Формирование и просмотр реестра сведений");
  BitBtnPrint = LxButtonMake(PanelResult, "BitBtnPrint", "Пе&чать",
                             "Формирование и просмотр справок о доходах");
  int at = 0;
  for (QWidget *w : {static_cast<QWidget *>(BitBtnFile), static_cast<QWidget *>(BitBtnReestr),
                     static_cast<QWidget *>(BitBtnPrint), static_cast<QWidget *>(LabelProgress)})
    ResultLayout->insertWidget(at++, w);
  if (Edition.ResultButtonsPlaced) {
    // The closing pair in a row of its own, so that the buttons on the left keep their gaps.
    auto *closing = new QHBoxLayout;
    closing->setSpacing(4);
    for (QPushButton *b : {BitBtnOK, BitBtnCancel}) {
      ResultLayout->removeWidget(b);
      closing->addWidget(b);
    }
    ResultLayout->addLayout(closing);
    const QMargins m = ResultLayout->contentsMargins();
    ResultLayout->setContentsMargins(m.left(), m.top(), 8, m.bottom());
  }

  const TP050Commands &c = Edition.Commands;
  auto run = [this](const std::function<void(TFormP050 &)> &Command) {
    return [this, Command] {
      if (Command)
        Command(*this);
    };
  };
  auto logged = [this](const char *Begin, const char *End, auto Work) {
    return [this, Begin, End, Work] {
      LogWrite(0, Begin);
      int32_t kind = KindNone, error = 0;
      std::string code;
      (View->*Work)(kind, code, error);
      LogWrite(0, End);
    };
  };
  CommandMake(CmdAdd, "MenuEditAdd", "Добавить карточку", BitBtnAdd, [this] {
    LogWrite(0, "  Добавление карточки ...");
    int32_t error = 0;
    std::string code;
    View->ItemAdd(KindCard, code, false, error);
    LogWrite(0, "  Добавление карточки завершено");
  });
  CommandMake(CmdEdit, "MenuEditEdit", "Исправить карточку", BitBtnEdit,
              logged("  Исправление карточки ...", "  Исправление карточки завершено",
                     &TLxBVisIt::ItemEdit));
  CommandMake(CmdDel, "MenuEditDel", "Удалить карточку", BitBtnDel, [this] { MenuEditDelClick(); });
  CommandMake(CmdUnlock, "MenuEditUnlock", "Разблокировать карточку", BitBtnUnlock,
              logged("  Разблокирование карточки ...", "  Разблокирование карточки завершено",
                     &TLxBVisIt::ItemUnlock));
  CommandMake(CmdFile, "MenuFileFile", "Сведения", BitBtnFile, [this, File = c.File] {
    if (!File)
      return;
    LogWrite(0, "  Формирование сведений ...");
    File(*this);
    LogWrite(0, "  Формирование сведений завершено");
  });
  if (Edition.ImportButtons) {
    BitBtnImport = EditButtonAdd("BitBtnImport", "И&мпорт", 132);
    BitBtnImpRur->setText(CpToQt(Edition.ImpRurCaption));
    BitBtnFile->setText(CpToQt("Сведени&я"));
    BitBtnCancel->setText(CpToQt("Выход"));
    if (!Edition.ImportButtonHidden) {
      HintSet(BitBtnImpRur, "Импорт данных из пакета программ \"Мирван\" (Новый)");
      HintSet(BitBtnFile, "Формирование и запись файла сведений на магнитный носитель");
    }
  }
  if (Edition.ListHints) {
    if (BitBtnImport)
      HintSet(BitBtnImport, "Импорт данных из пакета программ \"Мирван\"");
    HintSet(BitBtnZero, "Обнуление справок");
    HintSet(EditRenum, "Начальный номер карточек при перенумерации");
    HintSet(BitBtnRenum, "Перенумерация справок");
    HintSet(BitBtnCancel, "Закрыть отчет");
  }
  if (!Edition.RenumberStartShown) {
    // Without its start number the renumbering stands right under the imports, the zeroing
    // under it.
    BitBtnRenum->setText(CpToQt("N справок"));
    BitBtnRenum->move(4, 196);
    BitBtnZero->move(4, 224);
  }
  CommandMake(CmdImp, "MenuEditImport", "Импорт данных", BitBtnImport, run(c.TaxCardImport));
  CommandMake(CmdImpRur, "MenuEditImpRur", "Импорт данных (Новый)", BitBtnImpRur, run(c.Import));
  CmdEdit.Keys = {QKeySequence(Qt::Key_Space)};
  // Del, as Space, only while the list has the focus: bound at all times, a Del typed into the
  // quick search would delete the selected card (a fault mended).
  CmdDel.Keys = {QKeySequence(Qt::Key_Delete)};
  CmdAdd.Menu->setShortcut(QKeySequence(Qt::Key_Insert));
  CmdAdd.Popup->setShortcut(QKeySequence(Qt::Key_F2));
  CmdEdit.Popup->setShortcut(QKeySequence(Qt::Key_F4));
  CmdDel.Popup->setShortcut(QKeySequence(Qt::Key_F8));
  connect(BitBtnRenum, &QPushButton::clicked, this, [this] { BitBtnRenumClick(); });
  connect(BitBtnZero, &QPushButton::clicked, this, run(c.Zero));
  connect(BitBtnPrint, &QPushButton::clicked, this, run(c.Print));
  connect(BitBtnReestr, &QPushButton::clicked, this, run(c.Reestr));
  // The commands of the edition's files and imports show only where it has them.
  BitBtnFile->setVisible(bool(c.File));
  CmdFile.Menu->setVisible(bool(c.File));
  BitBtnImpRur->setVisible(bool(c.Import));
  ComboBoxMonthMax->setVisible(bool(c.Import) && !Edition.ImportButtons);
  if (BitBtnImport) {
    BitBtnImport->setVisible(bool(c.TaxCardImport) && !Edition.ImportButtonHidden);
    BitBtnImport->setEnabled(!Edition.ImportButtonHidden);
    // Tab walks the panel from the top: the card buttons, the import, then the box below it.
    if (CheckBoxBold) {
      setTabOrder(BitBtnUnlock, BitBtnImport);
      setTabOrder(BitBtnImport, CheckBoxBold);
    }
  }
  for (QWidget *w : {static_cast<QWidget *>(LabelRenum), static_cast<QWidget *>(EditRenum),
                     static_cast<QWidget *>(BitBtnRenum)})
    w->setVisible(Edition.Renumber);
  LabelRenum->setVisible(Edition.Renumber && Edition.RenumberStartShown);
  EditRenum->setVisible(Edition.Renumber && Edition.RenumberStartShown);
  CmdImpRur.Menu->setVisible(bool(c.Import));
  CmdImp.Menu->setVisible(bool(c.TaxCardImport));
  BitBtnZero->setVisible(bool(c.Zero));
  BitBtnPrint->setVisible(bool(c.Print));
  BitBtnReestr->setVisible(bool(c.Reestr));

  // The tool bar's buttons show images, their captions in their tips: a row of the captions is
  // wider than the window's minimum, and the bar would hide the buttons past its edge behind its
  // extension arrow, out of the user's sight.
  ToolImagesSet(CmdAdd, CmdEdit, CmdDel, CmdUnlock);
  CmdFile.Tool->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  for (TLxListCommand *import : {&CmdImpRur, &CmdImp})
    import->Tool->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  // The menus, the pop-up and the tool bar part their groups (nullptr) where the edition has
  // separators; else the items follow each other.
  const auto grouped = [this](QWidget *Into, std::initializer_list<QAction *> Actions) {
    for (QAction *a : Actions)
      if (a || this->Edition.Separators)
        ActionsAdd(Into, {a});
  };
  grouped(MenuFile, {CmdOK.Menu, CmdFile.Menu, nullptr, CmdCancel.Menu});
  grouped(MenuEdit, {CmdAdd.Menu, CmdEdit.Menu, CmdDel.Menu, CmdUnlock.Menu, nullptr, CmdImp.Menu,
                     CmdImpRur.Menu});
  // A window whose definition words its pop-up items has those it words (no unlocking and no
  // choice there); otherwise the pop-up holds every card command. Its Разблокировать and Да run
  // their commands as the menu's twins do: shown enabled and doing nothing, they would leave
  // the user's click unanswered (a fault mended).
  if (!FormTextNamed(Edition.FormTexts, "PopupMenuAdd"))
    grouped(PopupMenu,
            {CmdAdd.Popup, CmdEdit.Popup, CmdDel.Popup, CmdUnlock.Popup, nullptr, CmdOK.Popup});
  else
    ActionsAdd(PopupMenu, {CmdAdd.Popup, CmdEdit.Popup, CmdDel.Popup});
  for (const TP050FormText &t : Edition.FormTexts) {
    const QString name = QString::fromLatin1(t.Name);
    if (auto *a = findChild<QAction *>(name)) {
      if (t.Caption)
        a->setText(CpToQt(t.Caption));
      a->setToolTip(CpToQt(t.Hint ? t.Hint : ""));
      a->setStatusTip(CpToQt(t.Hint ? t.Hint : ""));
    } else if (QWidget *w = findChild<QWidget *>(name)) {
      if (auto *b = qobject_cast<QAbstractButton *>(w); b && t.Caption)
        b->setText(CpToQt(t.Caption));
      HintSet(w, t.Hint ? t.Hint : "");
    }
  }
  for (size_t i = 0; i < Edition.PopupNames.size(); ++i)
    if (Edition.PopupNames[i])
      std::array{CmdAdd.Popup, CmdEdit.Popup, CmdDel.Popup}[i]->setObjectName(
          QString::fromLatin1(Edition.PopupNames[i]));
  grouped(ToolBar, {CmdCancel.Tool, CmdOK.Tool, CmdFile.Tool, nullptr, CmdAdd.Tool, CmdEdit.Tool,
                    CmdDel.Tool, CmdUnlock.Tool, nullptr});
  // The older import on the tool bar too where it has its button.
  if (Edition.ImportButtons && !Edition.ImportButtonHidden)
    ActionsAdd(ToolBar, {CmdImp.Tool});
  ActionsAdd(ToolBar, {CmdImpRur.Tool});
  CmdImp.Tool->setVisible(bool(c.TaxCardImport) && !Edition.ImportButtonHidden);
  CmdImpRur.Tool->setVisible(bool(c.Import));
  QMenu *service = MainMenu->addMenu(CpToQt("Сервис"));
  service->setObjectName(QStringLiteral("MenuService"));
  const struct {
    const char *Name, *Caption;
    const std::function<void(TFormP050 &)> &Command;
  } items[] = {
      {"MenuServiceSave", "Выгрузить файл данных для последующей загрузки", c.ServiceSave},
      {"MenuServiceLoad", "Загрузить ранее выгруженный файл данных (без удаления текущих сведений)",
       c.ServiceLoad},
      {"MenuServiceTaxPerechZero",
       "Обнулить реквизит \"Сумма налога перечисленная\" во всех справках", c.TaxPerechZero},
      {"MenuServiceTaxPerechStuff",
       "Скопировать значение \"Сумма налога удержанная\" в \"Сумма налога перечисленная\" во "
       "всех справках",
       c.TaxPerechStuff},
  };
  for (const auto &i : items)
    if (i.Command) {
      // The tax transferred's pair stands between separators of its own.
      if (&i == &items[2] || (&i == &items[3] && !c.TaxPerechZero))
        service->addSeparator();
      QAction *a = service->addAction(CpToQt(i.Caption));
      a->setObjectName(QString::fromLatin1(i.Name));
      connect(a, &QAction::triggered, this, run(i.Command));
    }
  if (c.TaxPerechZero || c.TaxPerechStuff)
    service->addSeparator();
  else if (Edition.AddressPanel && Edition.AddressItemSeparated)
    service->addSeparator();
  if (Edition.AddressPanel) {
    MenuServiceARusEnable = service->addAction(CpToQt("Отображать панель адреса"));
    MenuServiceARusEnable->setObjectName(QStringLiteral("MenuServiceARusEnable"));
    MenuServiceARusEnable->setStatusTip(MenuServiceARusEnable->text());
    MenuServiceARusEnable->setCheckable(true);
    MenuServiceARusEnable->setChecked(true);
    connect(MenuServiceARusEnable, &QAction::toggled, this, [this](bool On) {
      if (this->Edition.AddressPanelHides)
        PanelARus->setVisible(On);
      AddressPanelFill();
    });
  }
  service->menuAction()->setVisible(!service->actions().isEmpty());

  View = new TP050View(PanelMain, *Edition.Dictionary, Edition.EditorMake,
                       Edition.Columns ? *Edition.Columns : P050FamilyColumns());
  View->Use().Words = Edition.Words;
  View->BornMoved = Edition.BornMoved;
  View->OnChosen = [this](const std::string &Code) { CardCode = Code; };
  TLxImageList::ImageEntry *chain = nullptr;
  const int sources[] = {ppAsc, ppDesc, ppNormal, ppEdit, ppBusy, ppMinus};
  for (int i = 5; i >= 0; --i) {
    Pictures[size_t(i)] = PeopPictureMake(sources[i]);
    chain = View->Images.ImageAdd(i, &Pictures[size_t(i)], false, PeopPictureOlive, chain);
  }
  View->Images.Head.Next = chain;
  ListViewSet(View, Edition.QuickSearch ? 2 : -1, "Быстрый поиск", "Поиск по фамилии",
              "Фамилия, которую требуется найти");
  if (Edition.AddressPanel) {
    // Two halves of labelled edits, 105 high and closed to input (read-only edits, or the whole
    // panel disabled where the edition has it so): country, region, city and street on the
    // left; index, district, locality, and house, block and flat in one row on the right.
    struct TPlace {
      int Half, Row, Pair;
    };
    static constexpr std::array<TPlace, 10> Places = {{{0, 0, 0},
                                                       {1, 0, 0},
                                                       {0, 1, 0},
                                                       {1, 1, 0},
                                                       {0, 2, 0},
                                                       {1, 2, 0},
                                                       {0, 3, 0},
                                                       {1, 3, 0},
                                                       {1, 3, 1},
                                                       {1, 3, 2}}};
    PanelARus = new QWidget(this);
    PanelARus->setObjectName(QStringLiteral("PanelARus"));
    PanelARus->setFixedHeight(105);
    PanelARus->setEnabled(!Edition.AddressPanelDisabled);
    auto *halves = new QHBoxLayout(PanelARus);
    halves->setContentsMargins(4, 2, 4, 2);
    std::array<QGridLayout *, 2> grids{};
    for (QGridLayout *&g : grids) {
      g = new QGridLayout;
      g->setVerticalSpacing(2);
      halves->addLayout(g, 1);
    }
    for (size_t i = 0; i < AddressPanelFields.size(); ++i) {
      const TPlace &at = Places[i];
      auto *label = new QLabel(CpToQt(AddressPanelFields[i].Caption), PanelARus);
      auto *edit = new QLineEdit(PanelARus);
      edit->setObjectName(QString::fromLatin1(AddressPanelFields[i].Name));
      edit->setReadOnly(true);
      QPalette face = edit->palette();
      face.setColor(QPalette::Base, face.color(QPalette::Button));
      edit->setPalette(face);
      // The one-row edits of the right half share its width; the others take the whole row.
      const bool shared = at.Half == 1 && at.Row == 3;
      grids[size_t(at.Half)]->addWidget(label, at.Row, at.Pair * 2);
      grids[size_t(at.Half)]->addWidget(edit, at.Row, at.Pair * 2 + 1, 1, shared ? 1 : 5);
      AddressEdits[i] = edit;
    }
    ListLayout->addWidget(PanelARus);
  }
  Globals.DllAddrDir08aAlarm();
  Globals.DllDbfAccess08aAlarm();
  Globals.DllRefBooks10aAlarm();
}

TFormP050::~TFormP050() {
  Globals.DllRefBooks10aRetreat();
  Globals.DllDbfAccess08aRetreat();
  Globals.DllAddrDir08aRetreat();
}

bool TFormP050::eventFilter(QObject *Watched, QEvent *Event) {
  if (CheckBoxBold && Watched == PanelEdit && Event->type() == QEvent::Resize)
    CheckBoxBold->move(4, PanelEdit->height() - CheckBoxBold->height() - 4);
  return TLxListWindow::eventFilter(Watched, Event);
}

void TFormP050::ButtonsRefresh(int32_t Kind, bool FromList) {
  TLxListWindow::ButtonsRefresh(Kind, FromList);
  const bool e = isEnabled();
  const bool s = e && Kind != KindNone;
  // The window's own texts stay where its definition words the card commands; else each
  // command is named after the card's word.
  const bool fixed = FormTextNamed(Edition.FormTexts, "MenuEditAdd");
  auto word = [this, fixed](const char *Head, int32_t K, int Form) {
    return fixed ? std::string() : Head + View->Use().WordFormGetCall(K, Form);
  };
  // The tool bar's buttons take the command's text as their hint only and keep their captions.
  TLxListCommand *const worded[] = {&CmdAdd, &CmdEdit, &CmdDel, &CmdUnlock, &CmdOK};
  QString captions[std::size(worded)];
  for (size_t i = 0; i < std::size(worded); ++i)
    captions[i] = worded[i]->Tool->text();
  CommandSet(CmdAdd, e && View->AddAllowed(KindCard), word("Добавить ", KindCard, 3), false,
             FromList);
  CommandSet(CmdEdit, s && View->EditAllowed(Kind), word("Исправить ", Kind, 3), !fixed, FromList);
  CommandSet(CmdDel, s && View->DeleteAllowed(Kind), word("Удалить ", Kind, 3), !fixed, FromList);
  CommandSet(CmdUnlock, s && View->UnlockAllowed(Kind), word("Разрешить доступ к ", Kind, 2),
             !fixed, FromList);
  CommandSet(CmdOK, s && View->ChooseAllowed(Kind), word("Выбрать ", Kind, 3), !fixed, FromList);
  for (size_t i = 0; i < std::size(worded); ++i)
    worded[i]->Tool->setText(captions[i]);
  for (QWidget *w : {static_cast<QWidget *>(BitBtnImpRur), static_cast<QWidget *>(LabelRenum),
                     static_cast<QWidget *>(EditRenum), static_cast<QWidget *>(BitBtnRenum),
                     static_cast<QWidget *>(BitBtnZero), static_cast<QWidget *>(BitBtnFile),
                     static_cast<QWidget *>(BitBtnPrint), static_cast<QWidget *>(BitBtnReestr)})
    w->setEnabled(e);
  AddressPanelFill();
}

void TFormP050::AddressPanelFill() {
  if (!PanelARus || !MenuServiceARusEnable->isChecked())
    return;
  for (QLineEdit *edit : AddressEdits)
    edit->clear();
  int32_t kind = KindNone;
  std::string code;
  TLxBInfo card;
  if (!View->ItemCode.EntryGet(View->RowOfLine(View->ListBox->ItemIndex()), kind, code) ||
      kind != KindCard || code.empty() || !View->Use().CardGetCall(KindCard, code, card))
    return;
  for (size_t i = 0; i < AddressPanelFields.size(); ++i) {
    const TAddressPanelField &f = AddressPanelFields[i];
    std::string text = card.FieldGet(f.Key, "");
    // Name, blank and abbreviation as they stand, the blank kept when either is empty.
    if (f.Abbrev)
      text += " " + card.FieldGet(f.Abbrev, "");
    AddressEdits[i]->setText(CpToQt(text));
  }
}

bool TFormP050::event(QEvent *Event) {
  const bool done = TLxListWindow::event(Event);
  if (Event->type() == QEvent::WindowActivate && Prepared && isVisible())
    setWindowState(windowState() | Qt::WindowMaximized);
  // Each return to the window from one opened over it (a box, the editor, the file window)
  // selects the card last double-clicked, none when none was, once the command that opened it
  // has finished and given the list back (it may still hold the file as the window closes).
  if ((Event->type() == QEvent::WindowUnblocked && Prepared && isVisible()) ||
      (Event->type() == QEvent::EnabledChange && ReturnPending && isEnabled())) {
    ReturnPending = true;
    QTimer::singleShot(0, this, [this] { ReturnSelect(); });
  }
  return done;
}

void TFormP050::ReturnSelect() {
  QWidget *modal = QApplication::activeModalWidget();
  if (!ReturnPending || !Prepared || !isVisible() || !isEnabled() || (modal && modal != this))
    return;
  ReturnPending = false;
  // The list is read again only when another writer changed it: read with the file's checks, a
  // file held elsewhere would show the engine's box, whose closing returns here again (a fault
  // mended).
  View->FormDisable();
  // Each activation maximises the window again, a size the user gave it meanwhile undone.
  setWindowState(windowState() | Qt::WindowMaximized);
  View->UpdateBegin();
  if (View->Use().StampChanged())
    View->ListLoad(false, false, false, false);
  View->RowSelect(View->ItemCode.EntryFind(KindCard, CardCode));
  View->UpdateEnd();
  View->FormEnable();
  View->ListBox->setFocus();
  View->SelectionUpdate();
}

bool TFormP050::ListPrepare() {
  const std::string file = Globals.FilePeople();
  View->Use().FileNameSet(file);
  LogWrite(1, "Подготовка БД \"" + file + "\" к работе...");
  if (file.empty() || !View->Use().BaseControl(true, true, true))
    return false;
  LogWrite(1, "Подготовка БД \"" + file + "\" к работе выполнена");
  View->UpdateBegin();
  View->ListLoad(false, true, true, true);
  View->RowSelect(View->ItemCode.EntryFind(KindCard, CardCode));
  View->UpdateEnd();
  LogWrite(0, "Работа с картотекой...");
  Prepared = true;
  return true;
}

bool TFormP050::WorkExecute(bool ToolBarOn, bool ResultOn, bool EditOn) {
  View->Choose = false;
  LogWrite(0, "Загрузка модулей...");
  const std::array<TListModule, 3> modules = {
      TListModule{Globals.DllRefBooks10a(), "RefBooks10a.dll", Edition.RefBooksLogName},
      TListModule{Globals.DllDbfAccess08a(), "DbfAccess08a.dll", "- DBF-Справочники"},
      TListModule{Globals.DllAddrDir08a(), "AddrDir08a.dll", "- Адрес в России"}};
  std::vector<TLxDllFrm *> loaded;
  std::vector<const char *> loadedNames;
  bool ready = true;
  for (const TListModule &m : modules) {
    if (Edition.ModulesNone)
      break;
    if (Edition.RefBooksNone && m.Dll == static_cast<TLxDllFrm *>(Globals.DllRefBooks10a()))
      continue;
    if (m.Dll->Candidates.empty())
      m.Dll->CandidatesSysAdd(Globals.PathSysDll, Globals.PathApplication, m.FileName);
    // Where no command calls the DBF access module, the list opens without it.
    const bool optional =
        !Edition.DbfAccessRequired && m.Dll == static_cast<TLxDllFrm *>(Globals.DllDbfAccess08a());
    if (!(optional ? m.Dll->LoadQuiet() : m.Dll->LoadWarn())) {
      if (optional) {
        LogWrite(0, "  Модуль не найден: " + std::string(m.FileName));
        continue;
      }
      ready = false;
      break;
    }
    LogWrite(0, m.LogName);
    loaded.push_back(m.Dll);
    loadedNames.push_back(m.LogName);
  }
  bool shown = false;
  if (ready) {
    for (TLxDllFrm *dll : loaded) {
      dll->CloneParamSet("");
      Host.ModuleLogHandOn(*dll);
    }
    if (TDllRefBooks10a *r = Globals.DllRefBooks10a(); r && !r->NotLoaded()) {
      r->PathSystemSet(Globals.PathSystem);
      r->PathARusSet(Globals.PathARus);
      r->PathSysDllSet(Globals.PathSysDll);
    }
    if (TDllAddrDir08a *a = Globals.DllAddrDir08a(); a && !a->NotLoaded()) {
      a->PathSystemSet(Globals.PathSystem);
      a->PathARusSet(Globals.PathARus);
      a->PathSysDllSet(Globals.PathSysDll);
    }
    // Only a module that took the activation gives it back: a retreat after a refused one
    // would take its use count below what it gave (a fault mended).
    std::vector<TLxDllFrm *> active;
    for (TLxDllFrm *dll : loaded)
      if (dll->Alarm() != 0)
        active.push_back(dll);
    LogWrite(0, "Загрузка модулей завершена");
    // The list opens maximised: its many columns need the room.
    setWindowState(windowState() | Qt::WindowMaximized);
    Prepared = false;
    shown = ListShow(ToolBarOn, ResultOn, EditOn) != 0;
    // Only a list that was shown has its work ended in the log.
    if (Prepared)
      LogWrite(0, "Работа с картотекой завершена");
    LogWrite(0, "Выгрузка модулей...");
    for (auto it = active.rbegin(); it != active.rend(); ++it)
      (*it)->Retreat();
  }
  for (size_t i = loaded.size(); i-- > 0;) {
    loaded[i]->LogDisable();
    loaded[i]->Unload();
    LogWrite(0, loadedNames[i]);
  }
  if (ready || !loaded.empty())
    LogWrite(0, "Выгрузка модулей завершена");
  return shown;
}

void TFormP050::ListHold() {
  View->SearchClose();
  View->TimerDisable();
  View->FormDisable();
}

void TFormP050::ListRelease() {
  LabelProgress->clear();
  View->FormEnable();
  View->TimerEnable();
  View->Use().StampSeen.Clear();
  View->ChangesCheck();
}

void TFormP050::ListHeldRun(const std::function<void()> &Run) {
  ListHold();
  struct TRelease {
    TFormP050 &List;
    ~TRelease() {
      List.View->FormEnable();
      List.View->TimerEnable();
      List.View->ChangesCheck();
    }
  } release{*this};
  Run();
}

void TFormP050::MenuEditDelClick() {
  std::string code;
  if (SelectedKind(code) != KindNone) {
    std::string count;
    View->Use().CardValueDefGetCall(KindCard, code, "СтавКол", "", count);
    if (IntOfStr(count) > 1 &&
        MsgOKCancelTextLast(Caution, "Продолжить", "Отменить",
                            "\rВ данной справке о доходах\rотражены несколько ставок налога.\rВСЕ "
                            "ОНИ БУДУТ УДАЛЕНЫ!\r\rЕсли требуется удалить только одну из "
                            "ставок,\rнужно открыть справку и на вкладке\r\"Разделы по "
                            "ставкам\" удалить ненужную ставку.\r") != 1)
      return;
  }
  LogWrite(0, "  Удаление карточки ...");
  int32_t kind = KindNone, error = 0;
  View->ItemDelete(kind, code, error);
  LogWrite(0, "  Удаление карточки завершено");
}

void TFormP050::BitBtnRenumClick() {
  ListHold();
  const int32_t start = IntOfStr(TextOf(EditRenum));
  const std::string quote = Edition.RenumberQuoted ? "\"" : "";
  if (MsgOKCancelTextLast(Caution, "Выполнить", "Отменить",
                          "\rВыполнить перенумерацию справок?\rНомера справок будут начинаться с " +
                              quote + StrOfInt(start) + quote +
                              ".\rНумерация будет выполняться в том порядке,\rв каком сейчас "
                              "расположены справки\r(с учетом текущей установленной "
                              "сортировки).\r") == 1) {
    LogWrite(0, "  Перенумерация справок ...");
    // Progress by the lines shown; a certificate takes its number at its first line. Numbered
    // again at each later line that a sort parts from it, it would leave gaps in the numbers
    // and lose the one it took first (a fault mended). By line place, a line without a card
    // code keeps its number unused; else it takes none.
    const std::vector<std::string> codes = CertificateLineCodes(*View);
    const bool all = CertificatesRenumber(
        View->Use(), codes, start, Edition.RenumberByLine, [this](size_t Done, size_t N) {
          LabelProgress->setText(CpToQt(StrOfInt(int32_t(Done)) + " / " + StrOfInt(int32_t(N))));
          QApplication::processEvents();
        });
    LogWrite(0, "  Перенумерация справок завершена");
    // A card that could not take its number is not told as done (house decision 7).
    if (all)
      MsgOKTextLast("Сообщение", "Продолжить", "\rПеренумерация справок завершена.\r");
    else
      MsgCancelTextLast(Caution, "Отмена",
                        "\rПеренумерация справок выполнена не полностью:\rне все справки "
                        "удалось изменить.\r");
  }
  ListRelease();
}

} // namespace ndfl2
