/*
 * Passes the 13 texts of a period to a module entry as 13 plain buffers, the newer generation with
 * Clone() in front, and takes them back on true.
 */
#include "framework/modules/DllServicePeriods08a.h"

bool TDllServicePeriods08a::PeriodCall(const std::string &Name, TServicePeriod &Values) {
  auto f = Entry<TLxPeriodExecute>(Name);
  return f && LxBufsExchange(Values, [&](auto buf) {
           return LxIndexedCall<ServicePeriodValueCount>(f, buf, Clone()) != 0;
         });
}

bool TDllServicePeriods07a::PeriodCall(const std::string &Name, TServicePeriod &Values) {
  auto f = Entry<TLxPeriodExecuteOlder>(Name);
  return f && LxBufsExchange(Values, [&](auto buf) {
           return LxIndexedCall<ServicePeriodValueCount>(f, buf) != 0;
         });
}
