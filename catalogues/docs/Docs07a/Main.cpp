#include "catalogues/docs/Docs07a/Main.h"

#include "catalogues/docs/Docs07a/HeadVar.h"
#include "catalogues/docs/Docs07a/MainCard.h"
#include "catalogues/docs/common/MainUse.h"
#include "catalogues/orgs/common/CardRef.h"
#include "catalogues/orgs/common/CatPictures.h"
#include "catalogues/orgs/common/GroupEditor.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiIcon.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>
#include <memory>

namespace docs07a {

namespace {

const std::string CR = "\r";
const std::string Q = "\"";
const std::string LetterCard = "К", LetterGroup = "Г", LetterEdit = "И", LetterBusy = "З";

// The images of the list: the sort marks, then the card and group pictures.
enum : int { imCard = 2, imCardEdit, imCardBusy, imGroup, imGroupEdit, imGroupBusy };

void ListPicturesSet(TLxImageList &Images) {
  const TCatPicture pictures[] = {TCatPicture::SortAsc,   TCatPicture::SortDesc, TCatPicture::Card,
                                  TCatPicture::CardEdit,  TCatPicture::CardBusy, TCatPicture::Group,
                                  TCatPicture::GroupEdit, TCatPicture::GroupBusy};
  TLxImageList::ImageEntry *next = nullptr;
  for (size_t i = std::size(pictures); i-- > 0;)
    next = Images.ImageAdd(int(i), CatPictureMake(pictures[i]), true, CatTransparentColor, next);
  Images.Head.Next = next;
}

void IconOfModuleSet(QWidget *Window) {
  const std::string &png = HeadVar().IconPng;
  const QIcon icon = UiIconOfPng(png.data(), int32_t(png.size()));
  if (!icon.isNull())
    Window->setWindowIcon(icon);
}

QFrame *FrameMake(QWidget *Parent, const char *Name) {
  auto *frame = new QFrame(Parent);
  frame->setObjectName(QString::fromLatin1(Name));
  return frame;
}

QPushButton *ButtonMake(QWidget *Parent, const char *Name, const char *Caption) {
  auto *button = new QPushButton(CpToQt(Caption), Parent);
  button->setObjectName(QString::fromLatin1(Name));
  button->setAutoDefault(false);
  button->setMinimumWidth(110);
  return button;
}

bool Contains(const std::string &Text, const std::string &Part) {
  return Part.empty() || Text.find(Part) != std::string::npos;
}

// A reference filter: with a code the card's code must be it; with only a group the catalogue
// is asked whether the card lies in that group.
bool RefPasses(const std::string &Ref, const std::string &Code, const std::string &Group,
               TDllCard &Dll) {
  if (!Code.empty())
    return CardRefCode(Ref) == Code;
  return Group.empty() || Dll.IsCardInGroup(Ref, Group);
}

} // namespace

// ---- TMainView --------------------------------------------------------------------------------

TMainView::TMainView(QWidget *Panel, docs::TMainUse *Store) : TLxBVisIt(Panel), MainJob(Store) {
  HeaderDown->hide();
  HeaderDown->setEnabled(false);
  MainJob.VisIt = this;
  Job = &MainJob;
}

TMainView::~TMainView() { Job = nullptr; }

void TMainView::ColumnsDefine() {
  TextShow("Ожидайте...");
  UpdateBegin();
  ColumnsClear();
  // Index, width kind, width, sizing text, header, storage.
  const struct {
    int WidthKind, Width;
    std::string Sizing;
    const char *Header;
    int Storage;
  } columns[] = {
      {2, 16, "", "", 1},
      {0, 0, "", "", 1},
      {4, 80, StrOfChar('Ш', 25), "Наименование", 1},
      {3, 0, "WWWW0000", "Папка", 1},
      {4, 40, StrOfChar('Ш', 12), "Вид документа", 1},
      {3, 0, "WWWW00W", "(Код)", 1},
      {4, 40, StrOfChar('Ш', 12), "Организация", 1},
      {3, 0, "0000000000/000000000", "ИНН/КПП", 1},
      {3, 0, "0000", "Год", 1},
      {3, 0, "WW: WW", "Период", 1},
      {3, 0, "000000", "Статус", 1},
      {3, 0, " 00.00.0000 ", "Дата документа", 2},
      {0, 10, "", "", 0},
  };
  TLxColLiItem *next = nullptr;
  for (int i = int(std::size(columns)); i-- > 0;) {
    const auto &c = columns[size_t(i)];
    const bool shown = c.Header[0] != '\0';
    next = ColumnAdd(i, c.WidthKind, c.Width, i == 0 ? '\0' : ' ', c.Sizing, shown ? 2 : 0, vtText,
                     shown ? 0 : -1, shown ? 1 : -1, 0, i == 2 ? 1 : 0, 0, c.Header, shown ? 2 : 0,
                     -1, 0, 0, 0, -1, 0, c.Storage, 0, i == 0 ? imCard : -1, 0, next);
  }
  Columns.Next = next;
  HeadersCreate();
  WidthsCompute();
  UpdateEnd();
}

bool TMainView::CardPasses(TLxBInfo &Record) {
  THeadVar &s = HeadVar();
  const std::string name = Record.FieldGet(docs::KeyName, "");
  return name.compare(0, s.NameLeft.size(), s.NameLeft) == 0 && Contains(name, s.NameMiddle) &&
         Contains(Record.FieldGet(docs::KeyYear, ""), s.YearMiddle) &&
         Contains(Record.FieldGet(docs::KeyPeriod, ""), s.PeriodMiddle) &&
         Contains(Record.FieldGet(docs::KeyStatus, ""), s.StatusMiddle) &&
         Contains(Record.FieldGet(docs::KeyFolder, ""), s.PNameMiddle) &&
         RefPasses(Record.FieldGet(docs::KeyFirm, ""), s.CardFirmCode, s.CardFirmGroup, Orgs()) &&
         RefPasses(Record.FieldGet(docs::KeyVeve, ""), s.CardVeveCode, s.CardVeveGroup, Kinds());
}

void TMainView::RecordLoad(TLxBase &Record) {
  bool listed = Record.FieldCount(docs::KeyMember) == 0;
  for (const TLxBInfoList &item : Record.Items())
    listed = listed || (item.Name == docs::KeyMember && item.Value == CurrentGroup);
  if (!listed)
    return;
  const std::string code = Record.FieldGet(docs::KeyCode, "");
  const std::string group = Record.FieldGet(docs::KeyGroup, "");
  const bool card = !code.empty();
  if (card ? !CardPasses(Record) : group.empty())
    return;
  ItemCode.EntryAdd(card ? docs::KindCard : docs::KindGroup, card ? code : group);
  const std::string lock = !Record.FieldGet(LetterEdit, "").empty()   ? LetterEdit
                           : !Record.FieldGet(LetterBusy, "").empty() ? LetterBusy
                                                                      : " ";
  const std::string veve = Record.FieldGet(docs::KeyVeve, "");
  std::string veveGroup, veveName;
  if (card)
    Kinds().FindNamesOfCard(veve, veveGroup, veveName, 1024);
  const std::string cells[] = {card ? LetterCard : LetterGroup,
                               lock,
                               Record.FieldGet(docs::KeyName, ""),
                               Record.FieldGet(docs::KeyFolder, ""),
                               veveName,
                               card ? CardRefCode(veve) : "",
                               "",
                               "",
                               Record.FieldGet(docs::KeyYear, ""),
                               Record.FieldGet(docs::KeyPeriod, ""),
                               Record.FieldGet(docs::KeyStatus, ""),
                               Record.FieldGet(docs::KeyDate, "")};
  for (const std::string &cell : cells)
    CellAdd(int(&cell - cells), cell);
  RowAdd();
}

void TMainView::CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) {
  std::string kind, ymd;
  CellGet(0, Row, "", kind);
  CellGet(Col, Row, "", ymd);
  Text = kind == LetterCard ? YMDToDateText(ymd, "") : "";
}

void TMainView::CellImageGet(int Col, int Row, int &Image) {
  TLxBVisIt::CellImageGet(Col, Row, Image);
  if (Col != 0)
    return;
  std::string kind, lock;
  CellGet(0, Row, "", kind);
  CellGet(1, Row, " ", lock);
  if (kind == LetterGroup)
    Image = lock == LetterBusy ? imGroupBusy : lock == LetterEdit ? imGroupEdit : imGroup;
  else if (lock == LetterBusy)
    Image = imCardBusy;
  else if (lock == LetterEdit)
    Image = imCardEdit;
}

void TMainView::EditFormCreate(int32_t Kind, TLxForm *&EditForm) {
  MainJob.GroupCurrent = CurrentGroup;
  auto *store = static_cast<docs::TMainUse *>(MainJob.Use);
  if (Kind == docs::KindGroup) {
    auto *group = new TFormMainGrp(nullptr);
    group->StoreSet(store);
    EditForm = group;
  } else {
    EditForm = new TFormMainCard(nullptr, store);
  }
  IconOfModuleSet(EditForm);
}

// ---- TFormMain --------------------------------------------------------------------------------

TFormMain::TFormMain(docs::TMainUse *Store) : TLxFormMain(nullptr), Use(Store) {
  setObjectName(QStringLiteral("FormMain"));
  setMinimumSize(600, 400);
  resize(800, 600);
  IconOfModuleSet(this);

  PanelItemGroup = FrameMake(this, "PanelItemGroup");
  PanelItemGroup->setMinimumWidth(200);
  PanelMain = FrameMake(this, "PanelMain");
  PanelEdit = FrameMake(this, "PanelEdit");
  PanelResult = FrameMake(this, "PanelResult");

  BitBtnCardAdd = ButtonMake(PanelEdit, "BitBtnCardAdd", "Добавить");
  BitBtnGrpAdd = ButtonMake(PanelEdit, "BitBtnGrpAdd", "Группа");
  BitBtnItemEdit = ButtonMake(PanelEdit, "BitBtnItemEdit", "Исправить");
  BitBtnItemDel = ButtonMake(PanelEdit, "BitBtnItemDel", "Удалить");
  auto *editLay = new QVBoxLayout(PanelEdit);
  for (QPushButton *b : {BitBtnCardAdd, BitBtnGrpAdd, BitBtnItemEdit, BitBtnItemDel})
    editLay->addWidget(b);
  editLay->addStretch(1);

  BitBtnImport = ButtonMake(PanelResult, "BitBtnImport", "Импорт");
  HintSet(BitBtnImport, "Импорт документов из старых программ");
  BitBtnOK = ButtonMake(PanelResult, "BitBtnOK", "Да");
  BitBtnCancel = ButtonMake(PanelResult, "BitBtnCancel", "Отмена");
  auto *resultLay = new QHBoxLayout(PanelResult);
  resultLay->setContentsMargins(4, 4, 4, 4);
  resultLay->addWidget(BitBtnImport);
  resultLay->addStretch(1);
  resultLay->addWidget(BitBtnOK);
  resultLay->addWidget(BitBtnCancel);

  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(PanelItemGroup);
  auto *middle = new QHBoxLayout;
  middle->addWidget(PanelMain, 1);
  middle->addWidget(PanelEdit);
  lay->addLayout(middle, 1);
  lay->addWidget(PanelResult);

  const struct {
    QPushButton *Button;
    void (TFormMain::*Handler)();
  } handlers[] = {
      {BitBtnCardAdd, &TFormMain::CardAddRun},       {BitBtnGrpAdd, &TFormMain::GroupAddRun},
      {BitBtnItemEdit, &TFormMain::EditRun},         {BitBtnItemDel, &TFormMain::DeleteRun},
      {BitBtnImport, &TFormMain::BitBtnImportClick}, {BitBtnOK, &TFormMain::ChooseRun}};
  for (const auto &h : handlers)
    connect(h.Button, &QPushButton::clicked, this, [this, h] { (this->*h.Handler)(); });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });

  View = new TMainView(PanelMain, Store);
  ListPicturesSet(View->Images);
  View->UpdateBegin();
  View->ColumnsDefine();
  View->SearchColumnSet(2);
  View->SearchEnable();
  View->UpdateEnd();
  View->OnItemChosen = [this](TLxBVisIt *, int, int32_t Kind, const std::string &Code) {
    if (Kind != docs::KindGroup)
      return;
    std::string name;
    View->CellGet(2, View->ItemCode.EntryFind(Kind, Code), "", name);
    GrpComboBox->GroupEnter(0, Code, name);
  };
  View->OnItemEnter = [this](TLxBVisIt *, int, int32_t, const std::string &) {
    ButtonsUpdate(View->ListTag);
  };

  GrpComboBox = new TGrpComboBox(PanelItemGroup);
  GrpComboBox->Store = Store;
  GrpComboBox->Images.Head.Next = GrpComboBox->Images.ImageAdd(
      0, CatPictureMake(TCatPicture::Group), true, CatTransparentColor, nullptr);
  GrpComboBox->OnLevelChange = [this](TGrpComboBox *) { LevelChanged(); };
  GrpComboBox->OnPathChange = [this](TGrpComboBox *) { CurrentGroupSet(); };
}

TFormMain::~TFormMain() {
  delete GrpComboBox;
  delete View;
}

int32_t TFormMain::SelectedKind(std::string &Code) {
  int32_t kind = -1;
  if (!View->ItemCode.EntryGet(View->RowSelected(), kind, Code))
    kind = -1;
  return kind;
}

void TFormMain::ButtonsUpdate(int ListTag) {
  std::string code;
  const int32_t kind = SelectedKind(code);
  const bool enabled = isEnabled(), selected = kind >= 0;
  auto word = [&](int32_t k, int32_t form) { return Use->WordFormGetCall(k, form); };
  const int32_t k = selected ? kind : 0;
  const struct {
    QPushButton *Button;
    bool On;
    std::string Hint;
  } buttons[] = {
      {BitBtnCardAdd, enabled && View->AddAllowed(0), "Добавить " + word(0, 3)},
      {BitBtnGrpAdd, enabled && View->AddAllowed(1), "Добавить " + word(1, 3)},
      {BitBtnItemEdit, enabled && selected && View->EditAllowed(kind), "Исправить " + word(k, 3)},
      {BitBtnItemDel, enabled && selected && View->DeleteAllowed(kind), "Удалить " + word(k, 3)},
      {BitBtnOK, enabled && selected && View->ChooseAllowed(kind),
       (kind == docs::KindGroup ? "Открыть " : "Выбрать ") + word(k, 3)},
  };
  for (const auto &b : buttons) {
    b.Button->setEnabled(b.On);
    HintSet(b.Button, b.Hint);
  }
  BitBtnGrpAdd->setText(CpToQt(StrFirstUpper(word(1, 0))));
  GrpComboBox->ComboBox->setEnabled(enabled);
}

void TFormMain::CurrentGroupSet() {
  View->CurrentGroup = StrLastItem(GrpComboBox->Path);
  View->MainJob.GroupCurrent = View->CurrentGroup;
}

void TFormMain::LevelChanged() {
  const std::string before = View->CurrentGroup;
  std::string code;
  const int32_t kind = SelectedKind(code);
  std::string left;
  GrpComboBox->PathCut(left);
  Use->StampSeen.Clear();
  View->UpdateBegin();
  View->ListLoad(false, false, false, false);
  if (View->CurrentGroup != before)
    View->RowSelect(View->ItemCode.EntryFind(1, left));
  else
    View->RowSelect(View->ItemCode.EntryFind(kind, code));
  View->UpdateEnd();
  View->SelectionUpdate();
}

void TFormMain::ChooseRun() {
  int32_t kind = -1;
  std::string code;
  LogWrite(0, "Выбор...");
  if (View->ItemChoose(kind, code))
    LogWrite(1, "Выбор выполнен: (" + StrOfInt(kind) + "-" + code + ")");
  LogWrite(0, "Выбор завершен");
}

void TFormMain::DocaWrite(const std::string &Code) {
  const std::string doca = "Создание файла карточки документа " + Q + "Doca.LXB" + Q;
  LogWrite(1, doca + "...");
  std::string folder;
  Use->CardValueGetCall(docs::KindCard, Code, docs::KeyFolder, folder);
  if (DocFolderDefine(folder) && Use->CardCopyToFile(CardRefNone + Code, HeadVar().DocaFile))
    LogWrite(1, doca + " выполнено");
  LogWrite(1, doca + " завершено");
}

void TFormMain::CardAddRun() {
  std::string code;
  int32_t error = 0;
  LogWrite(0, "Добавление документа...");
  if (View->ItemAddForm(docs::KindCard, code, error)) {
    LogWrite(1, "Добавление документа выполнено: (0-" + code + ")");
    DocaWrite(code);
  }
  LogWrite(0, "Добавление документа завершено");
}

void TFormMain::GroupAddRun() {
  std::string code;
  int32_t error = 0;
  LogWrite(0, "Добавление группы...");
  if (View->ItemAddForm(docs::KindGroup, code, error))
    LogWrite(1, "Добавление группы выполнено: (1-" + code + ")");
  LogWrite(0, "Добавление группы завершено");
}

void TFormMain::EditRun() {
  int32_t kind = -1, error = 0;
  std::string code;
  LogWrite(0, "Исправление документа (или группы)...");
  if (View->ItemEdit(kind, code, error)) {
    LogWrite(1, "Исправление выполнено: (" + StrOfInt(kind) + "-" + code + ")");
    if (kind == docs::KindCard)
      DocaWrite(code);
  }
  LogWrite(0, "Исправление документа (или группы) завершено");
}

void TFormMain::FolderDelete(const std::string &Folder) {
  const std::string word0 = StrFirstUpper(Use->WordFormGetCall(docs::KindCard, 0));
  if (MsgYesNo("Внимание!",
               CR + word0 + " удален." + CR + "Удалить папку, соответствующую " +
                   Use->WordFormGetCall(docs::KindCard, 2) + "?" + CR,
               "Удалить", "Оставить") != mrYes)
    return;
  LogWrite(0, "Удаление папки " + Q + Folder + Q + "...");
  // Only a folder below the data folder, never the data folder itself, and only its own
  // files: its subfolders stay.
  std::string path;
  bool removed = false;
  if (DocFolderExists(Folder, path)) {
    LogWrite(0, "Удаление содержимого папки...");
    std::vector<std::string> left;
    for (const std::string &file : OsFolderList(path, false, true)) {
      const bool gone = OsFileDelete(path + file);
      LogWrite(0, "- файл " + Q + file + Q + (gone ? " удален" : " НЕ удален"));
      if (!gone)
        left.push_back(file);
    }
    for (const std::string &sub : OsFolderList(path, true, false)) {
      LogWrite(0, "- папка " + Q + sub + Q + " НЕ удалена");
      left.push_back(sub);
    }
    LogWrite(0, "Удаление содержимого папки завершено");
    if (!left.empty()) {
      std::string text = CR + "Удалить не удалось:" + CR;
      for (const std::string &name : left)
        text += Q + name + Q + CR;
      MsgOK("Сообщение", text, "OK");
    } else if ((removed = OsFolderDelete(path))) {
      LogWrite(0, "Удаление папки " + Q + path + Q + " выполнено");
    } else {
      MsgOK("Сообщение", CR + "Папка:" + CR + Q + path + Q + CR + "НЕ удалена!" + CR, "OK");
      LogWrite(0, "Удаление папки " + Q + path + Q + " НЕ выполнено");
    }
  }
  if (!removed && !DocFolderExists(Folder, path))
    LogWrite(0, "Удаление папки " + Q + Folder + Q + " отменено (папка уже не существует)");
  LogWrite(0, "Удаление папки " + Q + Folder + Q + " завершено");
}

void TFormMain::DeleteRun() {
  LogWrite(0, "Удаление документа (или группы)...");
  View->TimerDisable();
  View->FormDisable();
  std::string code;
  const int32_t kind = SelectedKind(code);
  std::string folder;
  if (kind == docs::KindCard)
    Use->CardValueGetCall(docs::KindCard, code, docs::KeyFolder, folder);
  const int row = View->RowSelected();
  int32_t error = 0;
  if (kind >= 0 && View->DeleteAllowed(kind) && View->MainJob.ItemDelete(kind, code, error)) {
    LogWrite(1, "Удаление выполнено: (" + StrOfInt(kind) + "-" + code + ")");
    if (kind == docs::KindCard && !StrTrim(folder).empty())
      FolderDelete(StrTrim(folder));
  }
  Use->StampSeen.Clear();
  View->ListLoad(false, false, false, false);
  View->RowSelect(row < View->ItemCode.Count() ? row : View->ItemCode.Count() - 1);
  View->FormEnable();
  View->TimerEnable();
  LogWrite(0, "Удаление документа (или группы) завершено");
}

void TFormMain::BitBtnImportClick() {
  THeadVar &state = HeadVar();
  TDllImporter06a &dll = *state.Importer.Alarm();
  struct TRetreat {
    ~TRetreat() { HeadVar().Importer.Retreat(); }
  } retreat;
  dll.CandidatesAppAdd(state.PathApp, "Importer06a.dll");
  // Any module of the family would do.
  dll.MsgText = CR + "Выполнение невозможно!" + CR + "Необходим модуль класса " + Q +
                "Importer*.dll" + Q + "." + CR + CR + "Обратитесь к обслуживающему персоналу." + CR;
  const bool loaded = dll.LoadWarn();
  dll.ParamSet("");
  dll.LogPathSet(state.LogPath);
  dll.LogLevelSet(state.LogLevel);
  dll.LogDefine();
  dll.LogEnable();
  dll.AppIconDefine(state.IconPng);
  dll.FileMainLxBSet(state.FileMain);
  dll.PathApplicationSet(state.PathApp);
  dll.PathDataSet(state.PathData);
  dll.FileFirmLxBSet(state.FileFirm);
  dll.FileVeveLxBSet(state.FileVeve);
  if (!loaded)
    return;
  TDllLetGo unload{dll};
  View->TimerDisable();
  Use->StampSeen.Clear();
  struct TResume {
    TFormMain &Form;
    ~TResume() {
      // The next check sees the file as changed, whatever the import did.
      Form.Use->StampSeen.Clear();
      Form.View->TimerEnable();
      Form.View->ChangesCheck();
    }
  } resume{*this};
  dll.Execute("Импорт документов из старых программ");
}

void TFormMain::showEvent(QShowEvent *event) {
  TLxFormMain::showEvent(event);
  if (FShown)
    return;
  FShown = true;
  View->ListBox->setFocus();
  View->SelectionUpdate();
  View->TimerEnable();
}

void TFormMain::done(int Result) {
  if (FShown) {
    FShown = false;
    View->TimerDisable();
  }
  TLxFormMain::done(Result);
}

bool TFormMain::ListShow(bool EditShown, bool ResultShown) {
  for (const auto &[part, shown] : {std::pair{PanelEdit, EditShown}, {PanelResult, ResultShown}}) {
    part->setVisible(shown);
    part->setEnabled(shown);
  }
  if (!Use->BaseControl(true, true, true))
    return false;
  View->IndxCheck();
  GrpComboBox->PathRebuild();
  UiModalShow(this);
  return true;
}

bool RegisterWindowShow(const std::string &Caption) {
  TCataloguesRun run;
  if (!run.Ready())
    return false;
  UiAppEnsure();
  TFormMain form(HeadVar().Use.get());
  form.setWindowTitle(CpToQt(Caption));
  form.GrpComboBox->Path = CardRefPath(CardRefNone);
  return form.ListShow(true, true);
}

} // namespace docs07a
