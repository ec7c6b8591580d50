#include "framework/storage/D_Class.h"
#include "framework/storage/LxRecode.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TD_Class Stamp(int y, int mo, int d, int h, int mi, int s, int ms) {
  TD_Class t;
  t.YearSet(y);
  t.MonthSet(mo);
  t.DaySet(d);
  t.HourSet(h);
  t.MinuteSet(mi);
  t.SecondSet(s);
  t.MSecSet(ms);
  return t;
}

TEST(Stamp, FileFormOfTheExampleMoment) {
  TD_Class t = Stamp(2007, 11, 12, 14, 5, 9, 250);
  EXPECT_EQ(t.YearMonth, 0x7D7B);
  EXPECT_EQ(t.DayHourMinute, 0x6385);
  EXPECT_EQ(t.SecondMSec, 0x24FA);
  EXPECT_EQ(HexOf(t.BytesGet()), "7D 7B 63 85 24 FA");
  EXPECT_EQ(t.TextGet('\0', " ", ':', '.'), "20071112 14:05:09.250");
  EXPECT_EQ(t.TextGet('.', " ", ':', '.'), "2007.11.12 14:05:09.250");
  EXPECT_EQ(t.TextGet('.', " ", '\0', '\0'), "2007.11.12 140509");
}

TEST(Stamp, ClearedAndBytes) {
  TD_Class fresh, cleared = Stamp(2001, 1, 1, 0, 0, 0, 0);
  cleared.Clear();
  EXPECT_EQ(fresh.Compare(cleared), 0);
  EXPECT_EQ(fresh.TextGet('.', " ", ':', '.'), "0000.00.00 00:00:00.000");

  TD_Class t = Stamp(2007, 11, 12, 14, 5, 9, 250);
  t.BytesSet("");
  EXPECT_EQ(t.Compare(fresh), 0);
  t.BytesSet(std::string("\x7D\x7B\x63\x85\x24\xFA\x11\x22", 8));
  EXPECT_EQ(t.Compare(Stamp(2007, 11, 12, 14, 5, 9, 250)), 0);
  t.BytesSet(std::string("\x7D\x7B", 2)); // a short form is filled with NUL bytes
  EXPECT_EQ(HexOf(t.BytesGet()), "7D 7B 00 00 00 00");
  for (int v = 0; v < 256; v += 17) {
    std::string six = {char(v), char(255 - v), char(v ^ 0x5A), char(v + 1), '\0', char(0xFF)};
    t.BytesSet(six);
    EXPECT_EQ(t.BytesGet(), six);
  }
  // Every value of every word comes back, high byte first.
  for (int word = 0; word < 3; ++word)
    for (int v = 0; v < 65536; ++v) {
      std::string six(6, '\x33');
      six[2 * word] = char(v >> 8);
      six[2 * word + 1] = char(v & 0xFF);
      t.BytesSet(six);
      const uint16_t got = word == 0 ? t.YearMonth : word == 1 ? t.DayHourMinute : t.SecondMSec;
      ASSERT_EQ(got, v);
      ASSERT_EQ(t.BytesGet(), six);
    }
}

TEST(Stamp, CompareAndCarries) {
  EXPECT_GT(Stamp(2007, 12, 1, 0, 0, 0, 0).Compare(Stamp(2007, 11, 30, 23, 59, 0, 0)), 0);
  EXPECT_LT(Stamp(2007, 11, 30, 23, 59, 0, 0).Compare(Stamp(2007, 12, 1, 0, 0, 0, 0)), 0);
  // Lower parts are added: a minute of 64 carries into the hour.
  TD_Class t = Stamp(2007, 1, 1, 3, 0, 0, 0);
  t.MinuteSet(64);
  EXPECT_EQ(t.HourGet(), 4);
  EXPECT_EQ(t.MinuteGet(), 0);
  // Each upper part loses its high bits; each lower part carries into the part above.
  const struct {
    void (TD_Class::*Set)(int);
    int Value;
    const char *Text;
  } parts[] = {
      {&TD_Class::YearSet, 4096 + 2007, "2007.11.12 14:05:09.250"},
      {&TD_Class::MonthSet, 16 + 2, "2008.02.12 14:05:09.250"},
      {&TD_Class::DaySet, 32 + 3, "2007.11.03 14:05:09.250"},
      {&TD_Class::HourSet, 32 + 1, "2007.11.13 01:05:09.250"},
      {&TD_Class::SecondSet, 64 + 7, "2007.11.12 14:05:07.250"},
      {&TD_Class::MSecSet, 1024 + 5, "2007.11.12 14:05:10.005"},
  };
  for (const auto &c : parts) {
    TD_Class p = Stamp(2007, 11, 12, 14, 5, 9, 250);
    (p.*c.Set)(c.Value);
    EXPECT_EQ(p.TextGet('.', " ", ':', '.'), c.Text) << c.Value;
  }
  // Setting a part again keeps the others.
  t.YearSet(2010);
  EXPECT_EQ(t.MonthGet(), 1);
  EXPECT_EQ(t.YearGet(), 2010);
}

TEST(Stamp, AMillisecondOnCarriesThroughEveryPart) {
  const struct {
    TD_Class From, To;
  } cases[] = {
      {Stamp(2007, 11, 12, 14, 5, 9, 250), Stamp(2007, 11, 12, 14, 5, 9, 251)},
      {Stamp(2007, 11, 12, 14, 5, 59, 999), Stamp(2007, 11, 12, 14, 6, 0, 0)},
      {Stamp(2007, 11, 12, 23, 59, 59, 999), Stamp(2007, 11, 13, 0, 0, 0, 0)},
      {Stamp(2007, 11, 30, 23, 59, 59, 999), Stamp(2007, 12, 1, 0, 0, 0, 0)},
      {Stamp(2007, 2, 28, 23, 59, 59, 999), Stamp(2007, 3, 1, 0, 0, 0, 0)},
      {Stamp(2008, 2, 28, 23, 59, 59, 999), Stamp(2008, 2, 29, 0, 0, 0, 0)},
      {Stamp(2100, 2, 28, 23, 59, 59, 999), Stamp(2100, 3, 1, 0, 0, 0, 0)},
      {Stamp(2007, 12, 31, 23, 59, 59, 999), Stamp(2008, 1, 1, 0, 0, 0, 0)},
  };
  for (const auto &c : cases) {
    TD_Class t = c.From;
    t.MSecStep();
    EXPECT_EQ(t.TextGet('.', " ", ':', '.'), c.To.TextGet('.', " ", ':', '.'))
        << c.From.TextGet('.', " ", ':', '.');
  }
}

TEST(Stamp, NowAfterAStampNotEarlierMovesItOn) {
  // A stamp ahead of the clock (a clock set back) or equal to it is passed by a millisecond.
  TD_Class ahead = Stamp(2999, 1, 1, 0, 0, 0, 0);
  ahead.NowSetAfter();
  EXPECT_EQ(ahead.TextGet('.', " ", ':', '.'), "2999.01.01 00:00:00.001");
  TD_Class old = Stamp(2001, 1, 1, 0, 0, 0, 0), now;
  old.NowSetAfter();
  now.NowSet();
  EXPECT_GT(old.Compare(Stamp(2001, 1, 1, 0, 0, 0, 0)), 0);
  EXPECT_LE(old.Compare(now), 0);
}

TEST(Stamp, DateTimeValue) {
  TD_Class t;
  t.DateTimeSet(39398.0 + (14 * 3600 + 5 * 60 + 9.25) / 86400.0); // 2007-11-12 14:05:09.250
  EXPECT_EQ(t.TextGet('.', " ", ':', '.'), "2007.11.12 14:05:09.250");
  t.DateTimeSet(0.0);
  EXPECT_EQ(t.TextGet('.', " ", ':', '\0'), "1899.12.30 00:00:00");
  // Before day 0 the days count back and the fraction is still the time of that day.
  const struct {
    double Value;
    const char *Text;
  } before[] = {
      {-1.25, "1899.12.29 06:00:00.000"},
      {-0.5, "1899.12.30 12:00:00.000"},
      {-365.75, "1898.12.30 18:00:00.000"},
      // 29 December at 23:59:59.99999... rounds to the next midnight, forward in time.
      {-1.99999999999, "1899.12.30 00:00:00.000"},
      {-0.99999999999, "1899.12.31 00:00:00.000"},
      {1.99999999999, "1900.01.01 00:00:00.000"},
  };
  for (const auto &c : before) {
    t.DateTimeSet(c.Value);
    EXPECT_EQ(t.TextGet('.', " ", ':', '.'), c.Text) << c.Value;
  }
}

TEST(Recode, BlocksAndInverse) {
  // "Привет" in 866.
  EXPECT_EQ(StrRecode("\x8F\xE0\xA8\xA2\xA5\xE2", 1251, 866), "Привет");
  EXPECT_EQ(StrRecode("Привет", 866, 1251), "\x8F\xE0\xA8\xA2\xA5\xE2");
  std::string all;
  for (int c = 0; c < 256; ++c)
    all += static_cast<char>(c);
  EXPECT_EQ(StrRecode(StrRecode(all, 1251, 866), 866, 1251), all);
  EXPECT_EQ(StrRecode(StrRecode(all, 866, 1251), 1251, 866), all);
  // One to one in each direction.
  std::string img = StrRecode(all, 1251, 866);
  std::vector<int> seen(256, 0);
  for (unsigned char c : img)
    ++seen[c];
  for (int c = 0; c < 256; ++c)
    EXPECT_EQ(seen[c], 1) << c;
}

// Every byte in both directions: the blocks of 16 move as a whole, except Ё, ё, № and ° (and
// the three bytes that give up their places to them), which land on their real counterparts.
TEST(Recode, EveryByteMovesWithItsBlock) {
  const std::map<int, int> moved = {{0xF0, 0xA8}, {0xF1, 0xB8}, {0xFC, 0xB9},
                                    {0xF8, 0xB0}, {0xD8, 0xB1}, {0xF9, 0xBC}};
  for (int c = 0; c < 256; ++c) {
    int want = c < 0x80    ? c
               : c < 0xB0  ? c + 0x40
               : c < 0xE0  ? c - 0x30
               : c < 0xF0  ? c + 0x10
                           : c - 0x40;
    if (auto it = moved.find(c); it != moved.end())
      want = it->second;
    const char ch = char(c);
    EXPECT_EQ(uint8_t(CharRecode(ch, 1251, 866)), want) << "866 byte " << c;
    EXPECT_EQ(uint8_t(CharRecode(char(want), 866, 1251)), c) << "1251 byte " << want;
    EXPECT_EQ(CharRecode(ch, 1251, 1251), ch);
    EXPECT_EQ(CharRecode(ch, 866, 866), ch);
  }
}

TEST(Recode, LettersOutsideTheBlocks) {
  // Ё, ё and № land on their real counterparts.
  EXPECT_EQ(StrRecode("\xF0\xF1\xFC", 1251, 866), "Ёё№");
  EXPECT_EQ(StrRecode("Ёё№", 866, 1251), "\xF0\xF1\xFC");
  EXPECT_EQ(StrRecode("\xF8", 1251, 866), "\xB0"); // the degree sign too
  for (auto [t, s] : {std::pair{1251, 1251}, {866, 866}, {1252, 866}, {1251, 437}})
    EXPECT_EQ(StrRecode("Привет", t, s), "Привет");
  EXPECT_EQ(StrRecode("Latin 0123", 866, 1251), "Latin 0123");
  EXPECT_EQ(StrRecode("Latin 0123", 1251, 866), "Latin 0123");
}

} // namespace
