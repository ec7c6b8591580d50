#include "forms/usn/common/UsnLists07.h"
#include "forms/fns/common/SenderList06.h"
#include "forms/usn/SimpleDecl06a/Edition.h"
#include "framework/storage/LxBase.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace usn;

struct TOwner : fns::TD060Form {
  void EditBegun() override {}
  void EditEnded() override {}
};

// The 2006 lists: the end date of the format fixed, the rate following the object.
const TOlderListsEdition &Fixed = simpledecl06a::Lists;

struct TLists {
  TLists()
      : F(&Panel, Owner), S1(&Panel, Owner, Section1Of2006), S2(&Panel, Owner, Fixed, S1),
        D(&Panel, Owner, Fixed, F, S2) {}
  void Load(TLxBase &R) {
    S1.RowsLoad(R);
    S2.RowsLoad(R);
    F.RowsLoad(R);
    D.RowsLoad(R);
  }
  QWidget Panel;
  TOwner Owner;
  fns::TEFColLi_Sender06 F;
  TEFColLi_D060_1 S1;
  TEFColLi_D060_2 S2;
  TEFColLi_D060_0 D;
};

// The fixed end date is shown and written whatever the record held; the rate is neither read
// nor stored and follows the object even when it was typed over.
TEST(UsnLists07, SimpleDecl06aFixedEndDateAndRateOfTheObject) {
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
