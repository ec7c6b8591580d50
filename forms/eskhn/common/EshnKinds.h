#pragma once
// The kind conversions of the agricultural tax declarations: each plug-in's table of the kinds
// a document may become and how its stored values change. The conversions show no box of
// their own; every one that changes values asks the new kind's editor to recalculate.
#include "forms/common/KindConverter.h"

namespace eskhn {

TKindTable EshnKinds15(); // AgriDecl15a: the change module of the 2014 and 2015 kinds
TKindTable EshnKinds14(); // AgriDecl14a: between 2014 and 2013, and 2013 to the older kind
TKindTable EshnKinds13(); // AgriDecl13a: between 2013 and the older kind

// The rules between the 2014 and 2013 forms, the steps of their pairs.
std::vector<TKindStep> EshnRule14To13();
std::vector<TKindStep> EshnRule13To14();

} // namespace eskhn
