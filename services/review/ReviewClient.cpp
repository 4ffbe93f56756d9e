// Review requests; the store's review flow plugs in here.
#include "services/review/ReviewClient.h"

namespace Orlek::Tessaly {

void ReviewClient::StartRequestReview() {
    ++requestCount;
}

}  // namespace Orlek::Tessaly
