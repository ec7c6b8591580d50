#include "forms/fss/FssCalc16a/Print.h"

namespace fsscalc16a {

const fss::f2016::TPrintPages &PrintPages() {
  // The title as the form's window has it, its misprints included.
  static const fss::f2016::TPrintPages pages{
      .Order = {"Приложение 1", "к приказу Фонда социального страхования",
                "Российской Федерации от 26.02.2015 №59",
                "(в ред. приказа Фонда от 25.02.2016 №54)"},
      .Top1 = "по начисленным и уплаченным страховым взносам на обязательное социальное "
              "страхование на случай временной нетркдоспособности и в связи с материнством  и "
              "по обязательному социальному страхованию от несчатсных случаев на производстве и "
              "профессиональных заболеваний, а также по расходам на выплату страхового "
              "обеспечения",
      .SeparateBoxed = true,
  };
  return pages;
}

} // namespace fsscalc16a
