/*
 * Keeps one process-wide map from ProgID to factory, with the conversions and default members that
 * automation objects share. OleObjectCreate looks a ProgID up, runs its factory and hands the new
 * object to the caller, who owns it and works it through PropertySet and Invoke. An unknown
 * ProgID, member name or argument that does not convert ends in EOleError.
 */
#include "platform/automation/OleAuto.h"

#include "platform/automation/TaxDocPrint.h"
#include "platform/os/Cp1251.h"

#include <charconv>
#include <map>

namespace {
struct TNoCaseLess {
  bool operator()(const std::string &a, const std::string &b) const {
    return Cp1251UpperStr(a) < Cp1251UpperStr(b);
  }
};

// Built on the first call, so a registration made during static initialisation finds the map
// ready.
std::map<std::string, TOleFactory, TNoCaseLess> &Classes() {
  static std::map<std::string, TOleFactory, TNoCaseLess> classes = {
      {TaxDocPrintProgId, [] { return std::make_unique<TTaxDocPrint>(); }},
  };
  return classes;
}
} // namespace

std::string OleText(const TOleValue &value) {
  if (auto *s = std::get_if<std::string>(&value))
    return *s;
  if (auto *w = std::get_if<std::u16string>(&value)) {
    std::string out;
    for (char16_t c : *w) {
      // One byte comes out for each UTF-16 unit; a unit with no cp1251 code becomes a question
      // mark.
      int b = Cp1251FromUnicode(c);
      out += static_cast<char>(b < 0 ? '?' : b);
    }
    return out;
  }
  if (auto *n = std::get_if<int32_t>(&value))
    return std::to_string(*n);
  return {};
}

int32_t OleInt(const TOleValue &value) {
  if (auto *n = std::get_if<int32_t>(&value))
    return *n;
  std::string text = OleText(value);
  int32_t v = 0;
  // The whole text must be the number: "12" gives 12, while "12a", " 12", an empty value and
  // "2147483648" (past int32_t) all raise.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size())
    throw EOleError("Несоответствие типа.");
  return v;
}

void TOleObject::PropertySet(const std::string &name, const TOleValue &) { UnknownName(name); }

TOleValue TOleObject::Invoke(const std::string &name, const std::vector<TOleValue> &) {
  UnknownName(name);
}

void TOleObject::UnknownName(const std::string &name) {
  throw EOleError("Неизвестное имя: " + name + ".");
}

bool TOleObject::NameIs(const std::string &name, const char *member) {
  return Cp1251UpperStr(name) == Cp1251UpperStr(member);
}

void TOleObject::ArgCountCheck(const std::vector<TOleValue> &args, size_t count) {
  if (args.size() != count)
    throw EOleError("Неверное число параметров.");
}

void OleClassRegister(const std::string &progId, TOleFactory factory) {
  if (factory)
    Classes()[progId] = std::move(factory);
  else
    Classes().erase(progId);
}

std::unique_ptr<TOleObject> OleObjectCreate(const std::string &progId) {
  auto it = Classes().find(progId);
  if (it == Classes().end())
    throw EOleError("Недопустимая строка с указанием класса: " + progId + ".");
  auto object = it->second();
  if (!object)
    throw EOleError("Объект " + progId + " не может быть создан.");
  return object;
}
