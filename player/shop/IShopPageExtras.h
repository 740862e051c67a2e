#pragma once
// What may add itself to a shop page once the page is made: the debug tools install it with
// ServiceProvider; the game without them installs nothing.
namespace vh {

class GlobalNewShopWindow;

class IShopPageExtras {
 public:
  virtual ~IShopPageExtras() = default;
  virtual void OnShopPageCreated(GlobalNewShopWindow& page) = 0;
};

}  // namespace vh
