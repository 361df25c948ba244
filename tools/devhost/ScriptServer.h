#pragma once

#include <list>

#include "devhost/Ledger.h"

namespace devhost {

// Objects lent to the module behind opaque pointers, which are checked whenever they come back.
template <typename Ref, typename Object>
class TLoans {
public:
    Ref Lend(Object object) { return reinterpret_cast<Ref>(&m_objects.emplace_back(std::move(object))); }

    // Null, and a broken rule, when `ref` is not on loan.
    Object* Find(Ref ref, const CCallback& call) {
        for (Object& object : m_objects)
            if (reinterpret_cast<Ref>(&object) == ref) return &object;
        call.Refuse("the argument was never lent, or was given back before");
        return nullptr;
    }

    void TakeBack(Ref ref, const CCallback& call) {
        const Object* found = Find(ref, call);
        m_objects.remove_if([&](const Object& object) { return &object == found; });
    }

    std::size_t GetCount() const { return m_objects.size(); }

private:
    std::list<Object> m_objects;
};

// Plays a descriptor to the module and records the one that it hands back, through the action descriptor
// suite and the classic read procedures. The only handles of this host are those that hold descriptors.
class CScriptServer : public TCurrent<CScriptServer> {
public:
    // Puts the descriptor parameters and the handle procedures into the record.
    CScriptServer(const Options& options, abi::FilterRecord& record);

    static abi::ActionDescriptorSuite MakeSuite();

    // Takes what the module recorded and checks that it gave everything else back. From the start call on
    // the played descriptor is the module's to dispose of.
    void Finish(Report& report, bool started);

private:
    struct Reader {
        Descriptor descriptor;
        FourCCId* wantedKeys;
        std::size_t next = 0;
    };

    static abi::ReadDescriptorProcs MakeReadProcs();
    template <typename Body>
    static abi::SPErr WithDescriptor(const char* name, abi::DescriptorRef ref, Body body);
    template <typename Type, typename Body>
    static abi::SPErr WithValue(const char* name, abi::DescriptorRef ref, FourCCId key, Body body);
    template <typename Kind, typename Number>
    static abi::OSErr ReadNumber(const char* name, abi::ReadToken token, Number* number);

    const Options& m_options;
    TLoans<abi::Handle, Descriptor> m_handles;
    TLoans<abi::DescriptorRef, Descriptor> m_descriptors;
    TLoans<abi::ReadToken, Reader> m_readers;
    abi::Handle m_played = nullptr;  // until the module disposes of it

    abi::HandleProcs m_handleProcs = TrappedProcs<abi::HandleProcs>(1);
    abi::WriteDescriptorProcs m_writeProcs = TrappedProcs<abi::WriteDescriptorProcs>(0);
    abi::ReadDescriptorProcs m_readProcs = MakeReadProcs();
    abi::DescriptorParameters m_parameters{};
};

}  // namespace devhost
