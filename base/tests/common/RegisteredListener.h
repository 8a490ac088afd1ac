#ifndef RegisteredListenerH
#define RegisteredListenerH

#include <memory>
#include <utility>

#include <gtest/gtest.h>

namespace testsupport {

/*! A test event listener that hears the running test program while the object lives (an
	environment holds it from its SetUp to its TearDown). */
template <typename Listener>
class RegisteredListener {
public:
	template <typename... Args>
	explicit RegisteredListener(Args &&... args) : m_listener(new Listener(std::forward<Args>(args)...)) {
		testing::UnitTest::GetInstance()->listeners().Append(m_listener.get());
	}
	~RegisteredListener() {
		testing::UnitTest::GetInstance()->listeners().Release(m_listener.get());
	}
	RegisteredListener(const RegisteredListener &) = delete;
	RegisteredListener & operator=(const RegisteredListener &) = delete;

private:
	std::unique_ptr<Listener>	m_listener;
};

} // namespace testsupport

#endif // RegisteredListenerH
