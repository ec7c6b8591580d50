// A form plug-in for the tests of the register. It records every entry point it is called
// through, in order, into TestForm.txt of its document folder (one line each: the entry point,
// "=" and what it was given), shows the seven document values in a window of its own for the
// scripted user, and answers the change of kind as its parameter says:
//   "List=A,B;Change=B;Possible=1"
// List: the kinds offered ("," becomes the separator it is given); Change: the kinds it
// converts into ("*" any); Possible: 0 answers the list as invalid.
//
// Built twice: TestForm with the current names of the contract, TestFormOld with the older
// PathLogSet and ApplicationDefineIcon and without VeveChange.
#include "framework/modules/LxExport.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

namespace {

struct TState {
  std::vector<std::string> Calls;
  std::string Param;
  std::string PathJob;
};
TState &State() {
  static TState state;
  return state;
}

// The calls so far into the document folder, once the plug-in knows it.
void Flush() {
  const TState &state = State();
  if (state.PathJob.empty())
    return;
  std::string text;
  for (const std::string &call : state.Calls)
    text += call + "\n";
  if (std::FILE *f = std::fopen(OsNativePath(state.PathJob + "TestForm.txt").c_str(), "wb")) {
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
}

void Record(const std::string &Call) {
  State().Calls.push_back(Call);
  Flush();
}

// A value of the parameter line.
std::string ParamValue(const std::string &Key) {
  for (const std::string &item : LxSplit(State().Param, ';'))
    if (item.compare(0, Key.size() + 1, Key + "=") == 0)
      return item.substr(Key.size() + 1);
  return "";
}

void Put(char *Buf, int32_t Capacity, const std::string &Value) {
  LxBufPutPlain(Buf, Capacity, Value);
}

const char *const ValueNames[7] = {"EditName",   "EditFirm", "EditYear",  "EditPeriod",
                                   "EditStatus", "EditDate", "EditNumber"};

} // namespace

#define TESTFORM_SETTER(Entry)                                                                     \
  LX_EXPORT void Entry(const char *S) {                                                            \
    LxGuard([&] { Record(#Entry "=" + LxText(S)); });                                              \
  }
TESTFORM_SETTER(PathApplicationSet)
TESTFORM_SETTER(PathSystemSet)
TESTFORM_SETTER(PathARusSet)
TESTFORM_SETTER(PathSysDllSet)
TESTFORM_SETTER(FileFirmLxBSet)
TESTFORM_SETTER(DllFirmSet)
TESTFORM_SETTER(DllFirmParamSet)
TESTFORM_SETTER(PrintSet)
TESTFORM_SETTER(PathShablSet)
#ifdef TESTFORM_OLD
TESTFORM_SETTER(PathLogSet)
#else
TESTFORM_SETTER(LogPathSet)
#endif
#undef TESTFORM_SETTER

LX_EXPORT void ParamSet(const char *S) {
  LxGuard([&] {
    State().Param = LxText(S);
    Record("ParamSet=" + State().Param);
  });
}

LX_EXPORT void PathJobSet(const char *S) {
  LxGuard([&] {
    State().PathJob = LxText(S);
    Record("PathJobSet=" + State().PathJob);
  });
}

LX_EXPORT void LogLevelSet(int32_t Level) {
  LxGuard([&] { Record("LogLevelSet=" + std::to_string(Level)); });
}

LX_EXPORT void LogDefine() {
  LxGuard([&] { Record("LogDefine"); });
}

LX_EXPORT void LogEnable() {
  LxGuard([&] { Record("LogEnable"); });
}

LX_EXPORT void LogDisable() {
  LxGuard([&] { Record("LogDisable"); });
}

// The icon is recorded by the size of its image.
#ifdef TESTFORM_OLD
LX_EXPORT void ApplicationDefineIcon(const char *Png, int32_t Size) {
  LxGuard([&] { Record("ApplicationDefineIcon=" + std::to_string(Png ? Size : -1)); });
}
#else
LX_EXPORT void AppIconDefine(const char *Png, int32_t Size) {
  LxGuard([&] { Record("AppIconDefine=" + std::to_string(Png ? Size : -1)); });
}
#endif

// The editor: the seven values in their boxes, OK gives back what the boxes hold.
LX_EXPORT TLxBool Execute(char *Name, char *Firm, char *Year, char *Period, char *Status,
                          char *Date, char *Number) {
  return LxGuard<TLxBool>(0, [&] {
    const std::array<char *, 7> bufs = {Name, Firm, Year, Period, Status, Date, Number};
    std::string given;
    for (char *buf : bufs)
      given += (given.empty() ? "" : "|") + LxText(buf);
    Record("Execute=" + given);

    UiAppEnsure();
    QDialog form;
    form.setObjectName(QStringLiteral("FormTestForm"));
    form.setWindowTitle(QStringLiteral("TestForm"));
    auto *layout = new QFormLayout(&form);
    std::array<QLineEdit *, 7> edits{};
    for (size_t i = 0; i < bufs.size(); ++i) {
      edits[i] = new QLineEdit(CpToQt(LxText(bufs[i])), &form);
      edits[i]->setObjectName(QString::fromLatin1(ValueNames[i]));
      edits[i]->setMaxLength(4096);
      layout->addRow(QString::fromLatin1(ValueNames[i]), edits[i]);
    }
    auto *ok = new QPushButton(QStringLiteral("OK"), &form);
    ok->setObjectName(QStringLiteral("BitBtnOK"));
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), &form);
    cancel->setObjectName(QStringLiteral("BitBtnCancel"));
    layout->addRow(ok, cancel);
    QObject::connect(ok, &QPushButton::clicked, &form, [&form] { form.done(1); });
    QObject::connect(cancel, &QPushButton::clicked, &form, [&form] { form.done(2); });

    const bool accepted = UiModalShow(&form) == 1;
    if (accepted)
      for (size_t i = 0; i < bufs.size(); ++i)
        Put(bufs[i], 1023, QtToCp(edits[i]->text()));
    Record(std::string("Execute answered ") + (accepted ? "1" : "0"));
    return LxBool(accepted);
  });
}

LX_EXPORT TLxBool VeveChangePossible(const char *Code, const char *Separator, char *Buf) {
  return LxGuard<TLxBool>(0, [&] {
    const std::string separator = LxText(Separator);
    Record("VeveChangePossible=" + LxText(Code) + "|" +
           std::to_string(separator.empty() ? -1 : int(uint8_t(separator[0]))) + "|" + LxText(Buf));
    std::string list = ParamValue("List");
    for (char &c : list)
      if (c == ',' && !separator.empty())
        c = separator[0];
    Put(Buf, 1024, list);
    return LxBool(ParamValue("Possible") != "0");
  });
}

#ifndef TESTFORM_OLD
LX_EXPORT int32_t VeveChange(const char *OldCode, const char *NewCode) {
  return LxGuard<int32_t>(0, [&] {
    const std::string target = LxText(NewCode);
    Record("VeveChange=" + LxText(OldCode) + "|" + target);
    bool done = false;
    for (const std::string &code : LxSplit(ParamValue("Change"), ','))
      done = done || code == "*" || code == target;
    // Only the low byte tells: the rest is noise the caller must not read.
    return int32_t(done ? 0x7F01 : 0x7F00);
  });
}
static_assert(std::is_same_v<decltype(&VeveChange), TLxFuncStr2>);
#endif

static_assert(std::is_same_v<decltype(&Execute), TLxFormExecute>);
static_assert(std::is_same_v<decltype(&VeveChangePossible), TLxFuncStr2Buf>);
