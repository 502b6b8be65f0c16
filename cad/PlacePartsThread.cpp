#include "cad/PlacePartsThread.h"

#include "CommonObjects/IdfPartPlacement.h"
#include "TypeLibs/OleExceptions.h"
#include "platform/Exceptions.h"

void TPlacePartsThread::Execute() {
    // The dialog clears the root once a run for a handed-in root is over; a
    // worker left with it has no Vornix to ask.
    if (!ftmpVornixRoot) throw EOleException("Vornix root not assigned");
    const IDispatchPtr first = ftmpVornixRoot->Sessions()->Item(Variant(0));
    fAssySession = Supports<IVXAssemblySession>(first);
    if (!fAssySession) throw EInvalidCast();
    const int count = fPlaceList ? fPlaceList->Count() : 0;
    for (int i = 0; i < count; ++i) {
    }
}
