#include "forms/usn/common/UsnLists07.h"
#include "forms/fns/common/SenderList0708.h"
#include "framework/storage/LxBase.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace usn;

struct TOwner : fns::TD060Form {
  void EditBegun() override {}
  void EditEnded() override {}
};

// An edition whose end date of the format is fixed and whose rate follows the object.
const TOlderListsEdition Fixed = {.Format = "3.00003",
                                  .FormatFrom = "17.01.2006",
                                  .FormatTo = "19.12.2006",
                                  .Program = "P",
                                  .RateStored = false};

struct TLists {
  TLists()
      : F(&Panel, Owner, rkDigits), S1(&Panel, Owner), S2(&Panel, Owner, Fixed, S1),
        D(&Panel, Owner, Fixed, F, S2) {}
  void Load(TLxBase &R) {
    S1.RowsLoad(R);
    S2.RowsLoad(R);
    F.RowsLoad(R);
    D.RowsLoad(R);
  }
  QWidget Panel;
  TOwner Owner;
  fns::TEFColLi_Sender0708 F;
  TEFColLi_D060_1 S1;
  TEFColLi_D060_2 S2;
  TEFColLi_D060_0 D;
};

// The fixed end date is shown and written whatever the record held; the rate is neither read
// nor stored and follows the object even when it was typed over.
TEST(UsnLists07, FixedEndDateAndRateOfTheObject) {
  TLxBase record;
  record.FieldSet("Д_ФК", "01.01.2007");
  record.FieldSet("П2_70", "5");
  record.FieldSet("Д_О", "2");
  TLists l;
  l.Load(record);
  EXPECT_EQ(l.D.Value(u0FormatTo) + " " + l.S2.Value(u2_070), "19.12.2006 15");
  EXPECT_EQ(l.D.RowKindGet(u0FormatTo), rkReadOnly);
  l.S2.RowSet(u2_070, "10");
  l.D.RowSet(u0Object, "2");
  EXPECT_EQ(l.S2.Value(u2_070), "15");
  TLxBase saved;
  l.S2.RowsSave(saved);
  l.D.RowsSave(saved);
  EXPECT_EQ(saved.FieldGet("Д_ФК", "-") + " " + saved.FieldGet("П2_70", "-"), "19.12.2006 -");
}

} // namespace
