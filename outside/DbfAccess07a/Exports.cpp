// DbfAccess07a: the older DBF access module's entry points, without an instance index: the
// two choosers of DbfAccess08a.
#include "outside/DbfAccess08a/CodeTable.h"
#include "outside/common/OutsideModule.h"

OUTSIDE_OLDER_MODULE_EXPORTS("DbfAccess07a: ")
DBFACCESS_CARD_EXPORTS
