#include "forms/ndfl2/common/CertService.h"

#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "framework/output/EFFile.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxKey.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QLabel>

namespace ndfl2 {

namespace {

// The keys of a rate group that zeroing removes: the rate, the lines, the sums and the taxes
// of this edition and the earlier ones. The person and the notifications stay. The social
// deductions (СИУц) and the advance tax (НА) go too: kept, a card emptied of its incomes would
// still show a deduction and a tax (a fault mended).
const char *const ZeroKeys[] = {"НСк", "НС%", "НС%й", "ДВМ",  "ДВК",  "ДВУ",  "ДВк", "ДВу",
                                "УУ",  "УО",  "СИУс", "СИУц", "СИУи", "СИУп", "НИ",  "НА",
                                "НУ",  "НП",  "НД+",  "НД-",  "НПв",  "НПз",  "НПу", "Нфнс"};
const char *const OneRateZeroKeys[] = {"ДВМ",  "ДВК",  "ДВУ",  "ДВк", "ДВу", "УУ", "УО",
                                       "СИУс", "СИУи", "СИУп", "НИ",  "НУ",  "НП", "НД+",
                                       "НД-",  "НПв",  "НПз",  "НПу", "Нфнс"};
// The card counters: a loaded certificate arrives free. Copied as stored, they would keep it
// locked or busy for an editor of the other installation (a fault mended).
const char *const CounterKeys[] = {"В", "И", "З"};
// The items of the certificate file's dictionary that tell an exchange file is one.
const char *const DictionaryKeys[] = {"ФН", "СтавКол"};

std::string Wrapped(const std::string &Name) {
  std::string r;
  TextWrap(Name, 40, std::string(1, OsPathSep) + "_", r, "\r");
  return r;
}

void FieldsDelete(TLxBInfo &Card, const std::string &Name) { Card.FieldLimit(Name, 0); }

// The exchange file's dialogs start in the log folder's Temp beside it.
template <class TDialog> void ExchangeDialogInit(TDialog &D, const THeadVarNdfl2 &G) {
  D.InitialDir = PathSlashAdd(G.PathLog) + ".." + OsPathSep + "Temp";
  D.FileName = "NDFL2._nd";
  D.DefaultExt = "_nd";
  D.Filter = "Выгруженный файл данных (*._nd)|*._nd|Все файлы (*.*)|*.*";
}

// The change refused for the open certificates; true when it was.
bool LockedRefused(const TCertFileChange &R) {
  if (R.Locked.empty())
    return false;
  std::string names;
  for (const std::string &n : R.Locked)
    names += n + "\r";
  LogWrite(0, "   Справки редактируются: " + StrOfInt(int32_t(R.Locked.size())));
  MsgCancelTextLast("Внимание", "Отмена",
                    "\rСправки открыты для исправления:\r" + names +
                        "\rЗавершите их исправление или выполните \"Разблокировать\".\r");
  return true;
}

// The line of a card in the log of the walks over the file, Tail following the ФTN: each piece
// joined to what follows it and trimmed there, from the end on, so a blank a stored value ends
// with stays where the next piece meets it.
std::string CardLine(TLxBInfo &Card, const std::string &Tail) {
  const std::pair<const char *, const char *> pieces[] = {
      {"ФО", " (TN="}, {"ФИ", " "}, {"ФФ", " "}, {"ФН", ") "}};
  std::string line = StrTrim(Card.FieldGet("ФTN", "") + Tail);
  for (const auto &[key, joint] : pieces)
    line = StrTrim(Card.FieldGet(key, "") + joint + line);
  return "    (" + line;
}

std::string LoadedLine(TLxBInfo &Card, const std::string &Code, const std::string &Old) {
  return CardLine(Card, ") К=(" + Code + ") Старый=(" + Old + ")");
}

} // namespace

std::string CertLabel(TLxBInfo &Card) {
  const auto v = [&Card](const char *Key) { return StrTrim(Card.FieldGet(Key, "")); };
  return StrTrim("(" + v("ФН") + ") " + StrTrim(v("ФФ") + " " + StrTrim(v("ФИ") + " " + v("ФО")))) +
         " (TN=" + v("ФTN") + ")";
}

const TCertZeroTable CertZeroOneRate = {OneRateZeroKeys, false};

void CertZero(TLxBInfo &Card) { CertZeroWith(Card, {ZeroKeys, true}); }

void CertZeroWith(TLxBInfo &Card, const TCertZeroTable &Table) {
  if (!Table.Prefixed) {
    for (const char *key : Table.Keys)
      FieldsDelete(Card, key);
    return;
  }
  const int32_t count = IntOfStr(Card.FieldGet("СтавКол", ""));
  FieldsDelete(Card, "СтавКол");
  for (int32_t j = 0; j <= count; ++j)
    for (const char *key : Table.Keys)
      FieldsDelete(Card, StrOfInt(j) + "_" + key);
}

void CertTaxPerech(TLxBInfo &Card, bool Copy) {
  const int32_t count = IntOfStr(Card.FieldGet("СтавКол", ""));
  for (int32_t j = 0; j < count; ++j) {
    const std::string p = StrOfInt(j) + "_";
    Card.FieldSet(p + "НП", Copy ? Card.FieldGet(p + "НУ", "") : "");
  }
}

TCertFileChange CertFileChange(const std::string &File,
                               const std::function<void(TLxBInfo &)> &Change,
                               const std::string &Failed, const TCertWalk &Walk) {
  TCertFileChange r;
  TLxBase base;
  base.FileNameSet(File);
  if (!base.BaseOpen())
    return r;
  bool ok = base.RecordGo(1);
  // An editor open on a certificate would save its old sums back over the change, so the
  // change waits until no certificate is open (a fault mended: the change would be lost).
  // The locks are read while the file is held: no editor can take one in between.
  while (ok && base.RecordNext())
    if (base.View() && !base.FieldGet("И", "").empty())
      r.Locked.push_back(CertLabel(base));
  bool unread = false;
  if (ok && r.Locked.empty()) {
    ok = base.RecordGo(1);
    // Zeroing tells it waits once the file stands on its first card.
    if (ok && Walk.Zeroing && Walk.Progress)
      Walk.Progress(0, "");
    size_t done = 0;
    while (ok && base.RecordNext()) {
      ++done;
      if (Walk.Zeroing && Walk.Progress)
        Walk.Progress(done, "");
      if (!base.Edit()) {
        // A record zeroing cannot prepare stays as it is and the zeroing goes on, but is not
        // reported done: the record could not be read (house decision 7). The tax commands
        // stop there without a line of their own: the items still held are the card before
        // it, and a line from them would name that card as not changed (a fault mended).
        ok = Walk.Zeroing;
        if (!ok)
          break;
        unread = true;
        continue;
      }
      const std::string code = base.FieldGet("К", "");
      if (code.empty() && !Walk.Zeroing) {
        r.Lines.push_back("    K=\"\"");
        continue;
      }
      const std::string label = CardLine(base, ") К=(" + code + ")");
      if (!Walk.Zeroing && Walk.Progress)
        Walk.Progress(done, StrTrim(label));
      Change(base);
      ok = base.Update();
      r.Lines.push_back(ok ? label : label + Failed);
    }
  }
  const bool closed = base.BaseClose();
  r.Ok = ok && !unread && r.Locked.empty() && closed && base.Error.Ok();
  return r;
}

bool CertFileLoad(const std::string &Source, const std::string &Target,
                  std::vector<std::string> &Lines) {
  // The smallest free codes from "0", as the card file gives a new card its own.
  TLxKey codes(1, 32, '0', '9');
  TLxBase source, target;
  source.FileNameSet(Source);
  target.FileNameSet(Target);
  const bool sourceOpen = source.BaseOpen();
  const bool targetOpen = sourceOpen && target.BaseOpen();
  bool ok = targetOpen;
  // Only a certificate file is taken: its dictionary names the certificate's keys. Another
  // record file would append its records as certificates (a fault mended).
  ok = ok && source.RecordGo(1) && source.View();
  for (const char *key : DictionaryKeys)
    ok = ok && !source.FieldGet(key, "").empty();
  ok = ok && target.RecordGo(1);
  while (ok && target.RecordNext())
    if (target.View())
      codes.CodeUsedAdd(target.FieldGet("К", ""));
  ok = ok && source.RecordGo(1) && target.RecordGo(1);
  // After a failure the rest of the source is still told, each as not added.
  const bool walk = ok;
  while (walk && source.RecordNext()) {
    // A record that cannot be read is told too, with what it gave (house decision 7).
    if (!source.View())
      ok = false;
    const std::string old = source.FieldGet("К", "");
    const std::string code = codes.CodeFreeGet();
    if (code.empty() || !codes.CodeUsedAdd(code))
      ok = false;
    const std::string label = LoadedLine(source, code, old);
    if (ok) {
      source.FieldSet("К", code);
      for (const char *key : CounterKeys)
        FieldsDelete(source, key);
      target.ItemsMoveFrom(source);
      ok = target.Append();
    }
    Lines.push_back(ok ? label : label + " НЕ добавлен");
  }
  // The target is let go first, then the source; only a file that was held. Closing a target
  // that never opened (the report's own file chosen as the source) put up a second record-layer
  // box, a release error of a file it never held (a fault mended).
  const bool targetClosed = !targetOpen || target.BaseClose();
  const bool sourceClosed = !sourceOpen || source.BaseClose();
  return ok && sourceClosed && targetClosed && source.Error.Ok() && target.Error.Ok();
}

// ---- the list window's commands ---------------------------------------------------------------

void P050ZeroRun(TFormP050 &List) { P050ZeroRunWith(List, CertZero); }

void P050ZeroRunWith(TFormP050 &List, const std::function<void(TLxBInfo &)> &Zero) {
  List.ListHold();
  if (MsgOKCancelTextLast("Внимание", "Выполнить", "Отменить",
                          "\rВыполнить обнуление справок?\rБудут удалены все доходы, вычеты и "
                          "налоги\rво всех справках.\r") == mrOK) {
    LogWrite(0, "  Обнуление справок ...");
    const int lines = List.View->ListBox->Lines.Count();
    const TCertFileChange r = CertFileChange(
        List.Globals.FilePeople(), Zero, "",
        {.Zeroing = true, .Progress = [&List, lines](size_t Done, const std::string &) {
           List.LabelProgress->setText(
               CpToQt(Done == 0 ? std::string("Ожидайте...")
                                : StrOfInt(int32_t(Done)) + " / " + StrOfInt(int32_t(lines))));
           QCoreApplication::processEvents();
         }});
    if (List.ListEdition().ZeroProgressCleared)
      List.LabelProgress->clear();
    if (!LockedRefused(r)) {
      LogWrite(0, std::string(" Обнуление справок ") + (r.Ok ? "" : "НЕ ") + "выполнено");
      if (r.Ok)
        MsgOKTextLast("Сообщение", "Продолжить", "\rОбнуление справок выполнено.\r");
      else
        MsgCancelTextLast("Внимание", "Продолжить",
                          "\rПроизошла ошибка. Попробуйте повторить действие.\r");
    }
  }
  List.ListRelease();
}

void P050TaxPerechRun(TFormP050 &List, bool Copy) {
  List.ListHold();
  const std::string head = Copy ? "  Копирование \"Налог удержанный\" в \"Налог перечисленный\""
                                : "  Обнуление реквизита \"Налог перечисленный\"";
  LogWrite(0, head + "...");
  const bool asked =
      Copy ? MsgOKCancelTextLast("Внимание!", "Копировать", "Отменить",
                                 "\rСкопировать значение реквизита\r\"Сумма налога "
                                 "удержанная\"\rв реквизит \"Сумма налога перечисленная\"\rво "
                                 "всех справках?\r") == mrOK
           : MsgOKCancelTextLast("Внимание!", "Обнулить", "Отменить",
                                 "\rОбнулить реквизит \"Сумма налога перечисленная\"\rво всех "
                                 "справках?\r") == mrOK;
  if (!asked) {
    LogWrite(0, head + " ОТМЕНЕНО");
    List.ListRelease();
    return;
  }
  const TCertFileChange r = CertFileChange(
      List.Globals.FilePeople(), [Copy](TLxBInfo &Card) { CertTaxPerech(Card, Copy); },
      Copy ? " НЕ скопировано" : " НЕ обнулен",
      {.Zeroing = false, .Progress = [&List](size_t, const std::string &Label) {
         List.LabelProgress->setText(CpToQt(Label));
       }});
  if (!LockedRefused(r)) {
    for (const std::string &line : r.Lines)
      LogWrite(0, line);
    LogWrite(0, head + (r.Ok ? " выполнено" : " НЕ выполнено"));
    const std::string what = Copy ? "Копирование" : "Обнуление";
    if (r.Ok)
      MsgOKTextLast("Сообщение", "Продолжить", "\r" + what + " реквизита выполнено.\r");
    else
      MsgOKTextLast("Сообщение", "Отмена",
                    "\r" + what +
                        " реквизита НЕ выполнено!\r\rСообщите обслуживающему персоналу.\r");
  }
  List.ListRelease();
}

void P050ServiceSaveRun(TFormP050 &List) {
  List.ListHold();
  LogWrite(0, "  Выгрузка файла данных...");
  TLxSaveDialog dialog;
  dialog.Title = "Выгрузить файл данных";
  ExchangeDialogInit(dialog, List.Globals);
  if (!dialog.Execute(&List)) {
    LogWrite(0, "  Выгрузка файла данных ОТМЕНЕНА");
    List.ListRelease();
    return;
  }
  const std::string &name = dialog.FileName;
  TLxFile people;
  people.FileNameSet(List.Globals.FilePeople());
  int32_t bits = 0;
  if (people.CopyTo(name, bits) && bits == 0) {
    LogWrite(0, "   файл \"" + name + "\" выгружен");
    MsgOKTextLast("Сообщение", "Продолжить",
                  "\rФайл данных выгружен успешно.\r\r\"" + Wrapped(name) + "\"\r");
  } else {
    LogWrite(0, "   файл \"" + name + "\" НЕ выгружен");
    MsgOKTextLast("Сообщение", "Отмена",
                  "\rФайл данных НЕ выгружен!\r\r\"" + Wrapped(name) + "\"\r");
  }
  LogWrite(0, "  Выгрузка файла данных завершена");
  List.ListRelease();
}

void P050ServiceLoadRun(TFormP050 &List) {
  List.ListHold();
  LogWrite(0, "  Загрузка файла данных...");
  TLxOpenDialog dialog;
  dialog.Title = "Загрузить файл данных";
  ExchangeDialogInit(dialog, List.Globals);
  if (!dialog.Execute(&List)) {
    LogWrite(0, "  Загрузка файла данных ОТМЕНЕНА");
    List.ListRelease();
    return;
  }
  const std::string &name = dialog.FileName;
  LogWrite(0, "   файл \"" + name + "\"...");
  std::vector<std::string> lines;
  const bool ok = CertFileLoad(name, List.Globals.FilePeople(), lines);
  for (const std::string &line : lines)
    LogWrite(0, line);
  if (ok) {
    LogWrite(0, "   файл \"" + name + "\" загружен");
    MsgOKTextLast("Сообщение", "Продолжить",
                  "\rФайл данных загружен успешно.\r\r\"" + Wrapped(name) + "\"\r");
    if (MsgOKCancelTextLast("Внимание!", "Удалить", "Оставить",
                            "\rФайл данных,\rиз которого была выполнена загрузка,\rможно удалить "
                            "(рекомендуется).\rНо если он нужен для еще одной загрузки,\rто не "
                            "удаляйте его (нажмите \"Оставить\").\r") == mrOK)
      OsFileDelete(name);
    if (OsFileExists(name))
      LogWrite(0, "   файл \"" + name + "\" НЕ УДАЛЕН");
  } else {
    LogWrite(0, "   файл \"" + name + "\" НЕ загружен");
    MsgOKTextLast("Сообщение", "Отмена",
                  "\rФайл данных НЕ загружен!\r\r\"" + Wrapped(name) + "\"\r");
  }
  LogWrite(0, "  Загрузка файла данных завершена");
  List.ListRelease();
}

} // namespace ndfl2
