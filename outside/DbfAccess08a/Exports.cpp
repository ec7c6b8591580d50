// DbfAccess08a: the DBF access module's entry points. Its callers activate an instance; the
// choosers and names themselves take no index.
#include "outside/DbfAccess08a/CodeTable.h"
#include "outside/common/OutsideModule.h"

OUTSIDE_MODULE_EXPORTS("DbfAccess08a: ")
DBFACCESS_CARD_EXPORTS
DBFACCESS_FINDNAME_EXPORTS
