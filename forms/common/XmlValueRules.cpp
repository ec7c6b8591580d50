/*
 * Builds attributes that carry a function of their own, which the writer runs for each row instead
 * of reading Key by Rule. The functions capture their keys by value, because they run long after
 * the maker's arguments are gone. They look values up through the scope, where a key that no level
 * has gives empty text, and answer false to leave the attribute out.
 */
#include "forms/common/XmlValueRules.h"

#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/storage/LxStr64.h"

TXmlAttr XmlRate(const std::string &Name, const std::string &Key, bool IfNotZero) {
  return {Name, Key, TXmlRule::Text, [Key, IfNotZero](const TXmlScope &S, std::string &Value) {
            const std::string v = S.Value(Key);
            // Tested on the stored text, not on the rounded result: 0.04 is still written, as
            // "0.0".
            if (IfNotZero && !NumStrNonZero(v))
              return false;
            Value = StrOfFloat(1, FloatOfStr(v));
            return true;
          }};
}

TXmlAttr XmlDifference(const std::string &Name, const std::string &A, const std::string &B,
                       TXmlRule Then) {
  return {Name, A, Then, [A, B, Then](const TXmlScope &S, std::string &Value) {
            // The difference gets a scope of its own, so that XmlValueOf applies Then to it as to
            // a stored value.
            TXmlData d;
            d.Values["d"] = NumStrSub(S.Value(A), S.Value(B));
            return XmlValueOf(TXmlScope(d), "d", Then, Value);
          }};
}

TXmlAttr XmlDateOfYmd(const std::string &Name, const std::string &Key) {
  return {Name, Key, TXmlRule::Text, [Key](const TXmlScope &S, std::string &Value) {
            const std::string v = S.Value(Key);
            if (v.empty())
              return false;
            Value = YMDToDateText(v, "");
            return true;
          }};
}

TXmlAttr XmlFirstWord(const std::string &Name, const std::string &Key, bool Trimmed) {
  return {Name, Key, TXmlRule::Text, [Key, Trimmed](const TXmlScope &S, std::string &Value) {
            Value = StrBeforeChar(S.Value(Key), ' ');
            if (Trimmed)
              Value = StrTrim(Value);
            return true;
          }};
}

TXmlAttr XmlInteger(const std::string &Name, const std::string &Key, bool IfNotZero) {
  return {Name, Key, TXmlRule::Text, [Key, IfNotZero](const TXmlScope &S, std::string &Value) {
            Value = StrOfInt64(Int64OfStr(S.Value(Key)));
            // Compared after the conversion, so "0.75" reads as "0" and is left out too.
            return !IfNotZero || Value != "0";
          }};
}

TXmlAttr XmlKbkDigits(const std::string &Name, const std::string &Key) {
  return {Name, Key, TXmlRule::Text, [Key](const TXmlScope &S, std::string &Value) {
            Value = StrCharsKeep(StrBeforeChar(S.Value(Key), '-'), "0123456789");
            return true;
          }};
}
