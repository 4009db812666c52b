// The low-energy test set's report lines.
#include "items/combined/Lowsuite/Lowsuite.h"

bool myTestItem::DisplayResult(void* pLink, void*, void*, int) {
    UseLink(pLink);
    return true;
}
