#include "forms/envd/ImputedDecl06a/Edition.h"

namespace imputeddecl06a {

const envd::TD060Sheet0708Edition Sheet2 = {
    .Activities = envd::D060Activities0607(),
    .K1 = "1",
    .K1Refilled = false,
    .CalculatorKept = false,
};

const fns::TFlatFileEdition File = {.Save = fns::TFlatFileEdition::TSave::Floppy,
                                    .UpperCase = false};

} // namespace imputeddecl06a
