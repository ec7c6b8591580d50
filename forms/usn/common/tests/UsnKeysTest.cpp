// The captions beside the lines: each form's formula, the 2014 form's where its own differs.
#include "forms/usn/common/UsnKeys.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace usn {
namespace {

const TUsnRow *RowOf(const std::string &Key, TUsnForms Form) {
  for (const TUsnRow &r : UsnRows())
    if ((r.Forms & Form) && std::find(r.Keys.begin(), r.Keys.end(), Key) != r.Keys.end())
      return &r;
  return nullptr;
}

TEST(UsnKeysTest, CaptionOfEachLineAndForm) {
  struct TCase {
    TUsnForms Form;
    const char *Key, *Has, *HasNot;
  };
  const TCase cases[] = {
      // The trade fee of 2.1.2 reduces the advance payments of 2015 only.
      {uf2015, "R11s020k3", "стр.130 - стр.140 Раздела 2.1.1 - стр.160 Раздела 2.1.2", ""},
      {uf2014, "R11s020k3", "(стр.130 - стр.140 Раздела 2.1)", "2.1.2"},
      // 2014 writes line 020 also when negative: no lower bound in its formula.
      {uf2014, "R11s020k3", "020 Сумма авансового платежа", "не меньше 0"},
      {uf2015, "R11s110k3", "стр.163 Раздела 2.1.2", ""},
      {uf2014, "R11s110k3", "стр.133 - стр.143 Раздела 2.1)", "2.1.2"},
      // One rate for the four periods in 2014, four in 2015.
      {uf2015, "R21s132k3", "стр.110 .. 113 x стр.120 .. 123 / 100", ""},
      {uf2014, "R21s132k3", "стр.110 .. 113 x стр.120 / 100", "123 / 100"},
      {uf2015, "R212s160k3", "не больше стр.150 .. 153", ""},
      // The same in both forms.
      {uf2015, "R12s020k3", "(стр.270 Раздела 2.2)", ""},
      {uf2014, "R12s120k3", "если стр.273 меньше стр.280", ""},
      {uf2014, "R22s280k3", "(стр.213 x 1 / 100)", ""},
      // A typed line has its caption only.
      {uf2015, "R21s110k1", "Сумма полученных доходов за квартал 1, 2, 3, 4", "\n"},
      {uf2015, "R22s230k3", "уменьшающая налоговую базу", "\n"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(std::string(c.Key) + (c.Form == uf2014 ? " 2014" : " 2015"));
    const TUsnRow *row = RowOf(c.Key, c.Form);
    ASSERT_NE(row, nullptr);
    const std::string caption = UsnRowCaption(*row, c.Form);
    EXPECT_NE(caption.find(c.Has), std::string::npos) << caption;
    if (*c.HasNot) {
      EXPECT_EQ(caption.find(c.HasNot), std::string::npos) << caption;
    }
  }
}

TEST(UsnKeysTest, The2014FormNamesNoSectionItLacks) {
  // 2014 has neither Section 2.1.2 nor a Section 2.1.1 (its 2.1 is the one section of object
  // "1"), so none of its captions may name them; every line the 2015 form computes is
  // explained by a formula.
  for (const TUsnRow &r : UsnRows()) {
    if (r.Forms & uf2014) {
      const std::string caption = UsnRowCaption(r, uf2014);
      EXPECT_EQ(caption.find("2.1.2"), std::string::npos) << caption;
      EXPECT_EQ(caption.find("2.1.1"), std::string::npos) << caption;
    }
    if ((r.Forms & uf2015) && *r.Button) {
      EXPECT_NE(UsnRowCaption(r, uf2015).find("\n("), std::string::npos) << r.Caption;
    }
  }
}

} // namespace
} // namespace usn
