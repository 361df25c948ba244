#include "toolkit/core/WeakRef.h"

namespace vx {

CWeakTarget::~CWeakTarget() {
    for (CWeakLink* link = m_firstLink; link; link = link->m_next) link->m_target = nullptr;
}

void CWeakLink::Link(CWeakTarget* target) {
    m_target = target;
    if (!target) return;
    m_next = target->m_firstLink;
    target->m_firstLink = this;
}

void CWeakLink::Unlink() {
    if (!m_target) return;
    CWeakLink** slot = &m_target->m_firstLink;
    while (*slot != this) slot = &(*slot)->m_next;
    *slot = m_next;
}

}  // namespace vx
