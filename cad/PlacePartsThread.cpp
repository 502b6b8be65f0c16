#include "cad/PlacePartsThread.h"

#include "CommonObjects/IdfPartPlacement.h"
#include "platform/Exceptions.h"

void TPlacePartsThread::Execute() {
    const IDispatchPtr first = ftmpVornixRoot->Sessions()->Item(Variant(0));
    fAssySession = Supports<IVXAssemblySession>(first);
    if (!fAssySession) throw EInvalidCast();
    const int count = fPlaceList ? fPlaceList->Count() : 0;
    for (int i = 0; i < count; ++i) {
    }
}
