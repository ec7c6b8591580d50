#pragma once
// Automation objects reached late-bound by their programmatic identifier: a property is set
// and a method called by name, as dispatch calls do, and a failing call raises EOleError.
// Objects are our own classes, registered under their ProgID.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// A value of a dispatch call: nothing, an integer, a cp1251 text or a wide (UTF-16) text.
using TOleValue = std::variant<std::monostate, int32_t, std::string, std::u16string>;

// What a failing automation call raises; what() is cp1251 text for the user.
class EOleError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The coercions a dispatch call applies to its arguments; both raise EOleError when the
// value cannot be converted.
std::string OleText(const TOleValue &value);
int32_t OleInt(const TOleValue &value);

class TOleObject {
public:
  virtual ~TOleObject() = default;
  // Member names are matched without regard to case, as dispatch names are. The defaults
  // raise the unknown-name error.
  virtual void PropertySet(const std::string &name, const TOleValue &value);
  virtual TOleValue Invoke(const std::string &name, const std::vector<TOleValue> &args);

protected:
  [[noreturn]] static void UnknownName(const std::string &name);
  static bool NameIs(const std::string &name, const char *member);
  static void ArgCountCheck(const std::vector<TOleValue> &args, size_t count);
};

using TOleFactory = std::function<std::unique_ptr<TOleObject>()>;

// Registers a class under its ProgID (ProgIDs are matched without regard to case); an empty
// factory removes the registration. The barcode print stand-in is registered from the start.
void OleClassRegister(const std::string &progId, TOleFactory factory);
// A new object of the class registered under the ProgID; raises EOleError when none is.
std::unique_ptr<TOleObject> OleObjectCreate(const std::string &progId);
