// The low-energy test set's charts.
#include "items/combined/Lowsuite/Lowsuite.h"

bool myTestItem::DisplayGraphic(void* pLink, void*, void*, int) {
    UseLink(pLink);
    return true;
}
