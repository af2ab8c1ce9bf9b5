#include "framework/Handles.h"

#include <gtest/gtest.h>

namespace {

// A COM object that counts its releases.
class CountedObject : public IUnknown {
public:
    int releases = 0;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** out) override {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(++releases); }
};

}  // namespace

TEST(ComPtr, OwnershipMovesAndEachObjectIsReleasedOnce) {
    CountedObject first, second;
    {
        ComPtr<IUnknown> a;
        *a.Put() = &first;
        ComPtr<IUnknown> b(std::move(a));
        EXPECT_FALSE(a);
        EXPECT_EQ(b.Get(), &first);
        EXPECT_EQ(first.releases, 0);

        ComPtr<IUnknown> c;
        *c.Put() = &second;
        c = std::move(b);  // the object c held goes, the moved one stays
        EXPECT_EQ(second.releases, 1);
        EXPECT_EQ(first.releases, 0);
        EXPECT_EQ(c.Get(), &first);
        c = std::move(c);
        EXPECT_EQ(first.releases, 0);
    }
    EXPECT_EQ(first.releases, 1);
    EXPECT_EQ(second.releases, 1);
}

TEST(ScopedComInit, BalancesItsOwnInitialisationAndNestsInAnExistingApartment) {
    {
        const ScopedComInit outer;
        ASSERT_TRUE(outer.Usable());
        {
            const ScopedComInit inner;
            EXPECT_TRUE(inner.Usable());
        }
        // Still initialised: a fresh initialisation only nests (S_FALSE).
        const HRESULT nested = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        EXPECT_EQ(nested, S_FALSE);
        CoUninitialize();
    }
    // Everything undone: the next initialisation is the first again.
    const HRESULT first = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    EXPECT_EQ(first, S_OK);
    if (SUCCEEDED(first)) CoUninitialize();
}
