#ifndef ZEP_ptr_listH
#define ZEP_ptr_listH

#include <algorithm>
#include <cstddef>
#include <vector>

#include "ZEP_Exception.h"

namespace ZEP {

/*! Owning list of pointers: every pointer added is deleted with the list.
	Not copyable, since two lists would delete the same objects.
*/
template <typename T>
class ptr_list {
public:
	typedef typename std::vector<T*>::iterator			iterator;
	typedef typename std::vector<T*>::const_iterator	const_iterator;

	ptr_list() = default;
	ptr_list(const ptr_list &) = delete;
	ptr_list & operator=(const ptr_list &) = delete;

	virtual ~ptr_list() { clear(); }

	/*! Appends the pointer and takes ownership; a pointer already held is refused
		(it would be deleted twice). */
	void add(T * p) {
		if (std::find(m_ptrs.begin(), m_ptrs.end(), p) != m_ptrs.end())
			throw Exception("Pointer already exists in the list.", "[ptr_list<T>::add]");
		m_ptrs.push_back(p);
	}

	/*! Deletes all elements. */
	void clear() {
		for (T * p : m_ptrs)
			delete p;
		m_ptrs.clear();
	}

	std::size_t size() const { return m_ptrs.size(); }
	bool empty() const { return m_ptrs.empty(); }

	T * operator[](std::size_t i) { return m_ptrs[i]; }
	const T * operator[](std::size_t i) const { return m_ptrs[i]; }

	iterator begin() { return m_ptrs.begin(); }
	iterator end() { return m_ptrs.end(); }
	const_iterator begin() const { return m_ptrs.begin(); }
	const_iterator end() const { return m_ptrs.end(); }

private:
	std::vector<T*>	m_ptrs;
};

} // namespace ZEP

#endif // ZEP_ptr_listH
