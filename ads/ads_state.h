#pragma once
// Where an advert of one kind stands: nothing asked, created, loading, ready to show, failed.
namespace rl {

enum class AdsState { None = 0, Created = 1, Loading = 2, Loaded = 3, Error = 4 };

}  // namespace rl
