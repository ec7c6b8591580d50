#include "framework/storage/LxKey.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct TFreeCase {
  std::vector<std::string> Used;
  std::string Free;
};

std::string FreeAfter(TLxKey &key, const std::vector<std::string> &used) {
  for (const std::string &code : used)
    EXPECT_TRUE(key.CodeUsedAdd(code)) << code;
  return key.CodeFreeGet();
}

std::vector<std::string> Digits(int width) {
  std::vector<std::string> codes;
  int count = 1;
  for (int i = 0; i < width; ++i)
    count *= 10;
  for (int n = 0; n < count; ++n) {
    std::string code = std::to_string(n);
    codes.push_back(std::string(size_t(width) - code.size(), '0') + code);
  }
  return codes;
}

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

} // namespace

TEST(LxKey, FreeCodeWithDefaultRules) {
  const std::vector<TFreeCase> cases = {
      {{}, "0"},
      {Digits(1), "00"},
      {{"10", "11"}, "12"}, // the partly used length 2 first, though length 1 is free
      {{"0", "1", "2"}, "3"},
      {{"0", "1", "2", "5"}, "3"},
      {{"2", "0", "1", "5", "3", "4"}, "6"},
      {{"00"}, "01"},
      {{"9"}, "0"},
      {{"1", "2"}, "0"},
      {{"0", "99"}, "1"},
      {{"5", "123"}, "0"}, // both lengths partly used: the first one is filled
      {Joined(Digits(1), Digits(2)), "000"},
      {Joined(Digits(1), {"00", "01", "02", "04"}), "03"},
  };
  for (const TFreeCase &c : cases) {
    TLxKey key(1, 32, '0', '9');
    EXPECT_EQ(FreeAfter(key, c.Used), c.Free) << "after " << c.Used.size() << " codes";
  }
}

TEST(LxKey, CodesTakenOneAfterAnotherRunThroughTheLengths) {
  TLxKey key(1, 32, '0', '9');
  const std::vector<std::string> expected = Joined(Joined(Digits(1), Digits(2)), Digits(3));
  for (const std::string &want : expected) {
    std::string code = key.CodeFreeGet();
    ASSERT_EQ(code, want);
    ASSERT_TRUE(key.CodeUsedAdd(code));
  }
  EXPECT_EQ(key.CodeFreeGet(), "0000");
  // A run of used codes collapses: the three lengths are one full node.
  ASSERT_EQ(key.Root().size(), 1u);
  EXPECT_TRUE(key.Root()[0].Full());
  EXPECT_EQ(key.Root()[0].Lo, 1);
  EXPECT_EQ(key.Root()[0].Hi, 3);
}

TEST(LxKey, TouchingValuesMergeAndAFullLevelCollapses) {
  TLxKey key(1, 32, '0', '9');
  for (const char *code : {"5", "4", "6", "5"})
    EXPECT_TRUE(key.CodeUsedAdd(code));
  ASSERT_EQ(key.Root().size(), 1u);
  const TLxKey::TRange &length1 = key.Root()[0];
  ASSERT_FALSE(length1.Full());
  ASSERT_EQ(length1.Child->size(), 1u);
  EXPECT_EQ((*length1.Child)[0].Lo, '4');
  EXPECT_EQ((*length1.Child)[0].Hi, '6');
  EXPECT_TRUE((*length1.Child)[0].Full());

  for (const char *code : {"0", "1", "2", "3", "7", "8", "9"})
    EXPECT_TRUE(key.CodeUsedAdd(code));
  ASSERT_EQ(key.Root().size(), 1u);
  EXPECT_TRUE(key.Root()[0].Full());
  EXPECT_EQ(key.CodeFreeGet(), "00");
}

TEST(LxKey, CodesOutsideTheRulesAreRefusedAndIgnored) {
  TLxKey key(2, 3, '0', '9');
  for (const char *code : {"", "5", "1234", "1a", "a1", " 1"})
    EXPECT_FALSE(key.CodeUsedAdd(code)) << code;
  EXPECT_TRUE(key.Root().empty());
  EXPECT_EQ(key.CodeFreeGet(), "00");
  EXPECT_TRUE(key.CodeUsedAdd("00"));
  EXPECT_EQ(key.CodeFreeGet(), "01");
  key.Clear();
  EXPECT_EQ(key.CodeFreeGet(), "00");
}

TEST(LxKey, NothingFreeWhenEveryAllowedCodeIsUsed) {
  TLxKey one(1, 1, '0', '9');
  EXPECT_EQ(FreeAfter(one, Digits(1)), "");

  TLxKey two(1, 2, '0', '1');
  EXPECT_EQ(FreeAfter(two, {"0", "1", "00", "01", "10"}), "11");
  EXPECT_TRUE(two.CodeUsedAdd("11"));
  EXPECT_EQ(two.CodeFreeGet(), "");
}

TEST(LxKey, RulesAreOrderedAndZeroLengthBecomesOne) {
  TLxKey key(32, 1, '9', '0');
  EXPECT_EQ(key.LenMin(), 1);
  EXPECT_EQ(key.LenMax(), 32);
  EXPECT_EQ(key.CharFirst(), '0');
  EXPECT_EQ(key.CharLast(), '9');
  EXPECT_EQ(FreeAfter(key, {"10", "11"}), "12");

  TLxKey zero(0, 4, 'a', 'c');
  EXPECT_EQ(zero.LenMin(), 1);
  EXPECT_FALSE(zero.CodeUsedAdd(""));
  EXPECT_EQ(FreeAfter(zero, {"a", "b", "c", "aa"}), "ab");

  // Both lengths 0: one character long, so that the code it gives can be marked.
  TLxKey none(0, 0, '0', '9');
  EXPECT_EQ(none.LenMax(), 1);
  EXPECT_EQ(FreeAfter(none, {"0"}), "1");
}

TEST(LxKey, OtherCharacterRanges) {
  // cp1251 letters lie above 127: the range must compare them unsigned.
  TLxKey letters(1, 2, 'А', 'Я');
  EXPECT_EQ(FreeAfter(letters, {"А", "В"}), "Б");
  EXPECT_FALSE(letters.CodeUsedAdd("а"));

  // A range of one character: one value fills its level, so the next length follows.
  TLxKey single(1, 3, '0', '0');
  EXPECT_EQ(single.CodeFreeGet(), "0");
  EXPECT_EQ(FreeAfter(single, {"0"}), "00");
  EXPECT_EQ(FreeAfter(single, {"000"}), "00");
  EXPECT_EQ(FreeAfter(single, {"00"}), "");
}

namespace {

// The tree as text, so that two trees can be compared whole.
std::string Shape(const TLxKey::TList &List) {
  std::string s;
  for (const TLxKey::TRange &node : List) {
    s += "[" + std::to_string(node.Lo) + "-" + std::to_string(node.Hi);
    if (node.Child)
      s += " " + Shape(*node.Child);
    s += "]";
  }
  return s;
}

} // namespace

// A freed code leaves the tree exactly as marking the other codes alone would, so the codes
// given next are the same as after a fresh walk of what is left.
TEST(LxKey, AFreedCodeLeavesTheTreeOfTheCodesLeft) {
  struct TCase {
    uint8_t LenMin, LenMax;
    char First, Last;
    std::vector<std::string> Used;
  };
  const std::vector<TCase> cases = {
      {1, 32, '0', '9', Digits(1)},
      {1, 32, '0', '9', Joined(Digits(1), Digits(2))},
      {1, 3, '0', '9', {"0", "1", "5", "12", "123", "9"}},
      {2, 2, 'A', 'C', {"AA", "AB", "AC", "BA", "BB", "CC"}},
      {1, 2, 'X', 'X', {"X", "XX"}},
      {1, 32, '0', '9', {"3", "1", "2", "0", "10", "11", "4"}},
  };
  for (const TCase &c : cases)
    for (size_t skip = 0; skip < c.Used.size(); ++skip) {
      TLxKey freed(c.LenMin, c.LenMax, c.First, c.Last), fresh(c.LenMin, c.LenMax, c.First, c.Last);
      for (size_t i = 0; i < c.Used.size(); ++i) {
        freed.CodeUsedAdd(c.Used[i]);
        if (i != skip)
          fresh.CodeUsedAdd(c.Used[i]);
      }
      EXPECT_TRUE(freed.CodeUsedRemove(c.Used[skip]));
      EXPECT_EQ(Shape(freed.Root()), Shape(fresh.Root())) << c.Used[skip];
      EXPECT_EQ(freed.CodeFreeGet(), fresh.CodeFreeGet()) << c.Used[skip];
    }
  TLxKey key(1, 2, '0', '9');
  key.CodeUsedAdd("0");
  EXPECT_FALSE(key.CodeUsedRemove("123"));
  EXPECT_TRUE(key.CodeUsedRemove("5")); // never marked: nothing changes
  EXPECT_EQ(key.CodeFreeGet(), "1");
  EXPECT_TRUE(key.CodeUsedRemove("0"));
  EXPECT_EQ(key.CodeFreeGet(), "0");
  EXPECT_TRUE(key.Root().empty());
}

namespace {

// The free code by the walk over plain sets: at each level the values in ascending order are
// free (no code through them used), full (every code through them used) or partly used; a
// partly used value is entered when the walk reaches it, a full one moves the candidate past
// it, and a free candidate before a full value is the answer.
struct TSetModel {
  uint8_t LenMin, LenMax;
  char First, Last;
  std::vector<std::string> Used;

  size_t Through(const std::string &prefix, size_t length) const {
    size_t n = 0;
    for (const std::string &u : Used)
      n += u.size() == length && u.compare(0, prefix.size(), prefix) == 0;
    return n;
  }
  size_t Total(const std::string &prefix, size_t length) const {
    size_t n = 1;
    for (size_t i = prefix.size(); i < length; ++i)
      n *= size_t(uint8_t(Last) - uint8_t(First) + 1);
    return n;
  }
  // The candidate of one level, or the value to enter (entered set), or none (nothing free).
  template <class TStatus>
  static bool Walk(unsigned lo, unsigned hi, TStatus status, unsigned &value, bool &entered) {
    unsigned candidate = lo;
    for (unsigned v = lo; v <= hi; ++v) {
      const int s = status(v); // 0 free, 1 partly, 2 full
      if (s == 1) {
        value = v, entered = true;
        return true;
      }
      if (s == 2) {
        if (candidate < v)
          break;
        candidate = v + 1;
      }
    }
    value = candidate, entered = false;
    return candidate <= hi;
  }
  std::string Free() const {
    unsigned length = 0;
    bool entered = false;
    auto lengthStatus = [&](unsigned l) {
      size_t used = Through("", l);
      return used == 0 ? 0 : used == Total("", l) ? 2 : 1;
    };
    if (!Walk(LenMin, LenMax, lengthStatus, length, entered))
      return std::string();
    if (!entered)
      return std::string(length, First);
    std::string code;
    for (;;) {
      unsigned ch = 0;
      auto charStatus = [&](unsigned c) {
        std::string prefix = code + char(c);
        size_t used = Through(prefix, length);
        return used == 0 ? 0 : used == Total(prefix, length) ? 2 : 1;
      };
      if (!Walk(uint8_t(First), uint8_t(Last), charStatus, ch, entered))
        return "no free value below a partly used one";
      code += char(ch);
      if (!entered)
        return code + std::string(length - code.size(), First);
    }
  }
};

std::vector<std::string> AllCodes(uint8_t lenMin, uint8_t lenMax, char first, char last) {
  std::vector<std::string> codes, level = {""};
  for (size_t length = 1; length <= lenMax; ++length) {
    std::vector<std::string> next;
    for (const std::string &p : level)
      for (unsigned c = uint8_t(first); c <= uint8_t(last); ++c)
        next.push_back(p + char(c));
    level = next;
    if (length >= lenMin)
      codes.insert(codes.end(), level.begin(), level.end());
  }
  return codes;
}

} // namespace

// Every subset of a small code space, marked in ascending, descending and interleaved order,
// gives the code the walk over the plain set gives.
TEST(LxKey, EverySubsetOfASmallCodeSpaceAgreesWithTheWalkOverTheSet) {
  struct TRules {
    uint8_t LenMin, LenMax;
    char First, Last;
  };
  for (const TRules r : {TRules{1, 2, '0', '2'}, TRules{2, 3, 'a', 'b'}, TRules{1, 3, 'x', 'x'}}) {
    const std::vector<std::string> all = AllCodes(r.LenMin, r.LenMax, r.First, r.Last);
    ASSERT_LE(all.size(), 16u);
    for (uint32_t mask = 0; mask < (1u << all.size()); ++mask) {
      TSetModel model{r.LenMin, r.LenMax, r.First, r.Last, {}};
      for (size_t i = 0; i < all.size(); ++i)
        if (mask & (1u << i))
          model.Used.push_back(all[i]);
      const std::string want = model.Free();
      std::vector<std::string> reversed(model.Used.rbegin(), model.Used.rend()), interleaved;
      for (size_t i = 0; i < model.Used.size(); i += 2)
        interleaved.push_back(model.Used[i]);
      for (size_t i = 1; i < model.Used.size(); i += 2)
        interleaved.push_back(model.Used[i]);
      for (const auto *order : {&model.Used, &reversed, &interleaved}) {
        TLxKey key(r.LenMin, r.LenMax, r.First, r.Last);
        ASSERT_EQ(FreeAfter(key, *order), want) << "rules " << r.First << " mask " << mask;
      }
    }
  }
}
