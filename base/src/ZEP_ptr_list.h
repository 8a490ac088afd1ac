#ifndef ZEP_ptr_listH
#define ZEP_ptr_listH

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "ZEP_Exception.h"

namespace ZEP {

/*! Owning list of objects that are handed out as plain pointers: every object added is
	deleted with the list. Not copyable.
*/
template <typename T>
class ptr_list {
	typedef std::vector<std::unique_ptr<T>>	storage;
public:
	/*! Walks the objects as plain pointers; the list keeps owning them. */
	template <typename It, typename P>
	class basic_iterator {
	public:
		explicit basic_iterator(It it) : m_it(it) {}
		P operator*() const { return m_it->get(); }
		basic_iterator & operator++() { ++m_it; return *this; }
		bool operator==(const basic_iterator & other) const { return m_it == other.m_it; }
		bool operator!=(const basic_iterator & other) const { return m_it != other.m_it; }
	private:
		It	m_it;
	};
	typedef basic_iterator<typename storage::iterator, T *>				iterator;
	typedef basic_iterator<typename storage::const_iterator, const T *>	const_iterator;

	ptr_list() = default;
	ptr_list(const ptr_list &) = delete;
	ptr_list & operator=(const ptr_list &) = delete;

	virtual ~ptr_list() = default;

	/*! Appends the object and takes ownership; an object already held is refused (the
		list keeps its one owner of it). */
	void add(std::unique_ptr<T> p) {
		if (std::find(m_ptrs.begin(), m_ptrs.end(), p) != m_ptrs.end()) {
			p.release(); // already ours
			throw Exception("Pointer already exists in the list.", "[ptr_list<T>::add]");
		}
		m_ptrs.push_back(std::move(p));
	}
	/*! As above for an object not owned elsewhere. */
	void add(T * p) { add(std::unique_ptr<T>(p)); }

	/*! Deletes all elements. */
	void clear() { m_ptrs.clear(); }

	std::size_t size() const { return m_ptrs.size(); }
	bool empty() const { return m_ptrs.empty(); }

	T * operator[](std::size_t i) { return m_ptrs[i].get(); }
	const T * operator[](std::size_t i) const { return m_ptrs[i].get(); }

	iterator begin() { return iterator(m_ptrs.begin()); }
	iterator end() { return iterator(m_ptrs.end()); }
	const_iterator begin() const { return const_iterator(m_ptrs.begin()); }
	const_iterator end() const { return const_iterator(m_ptrs.end()); }

private:
	storage	m_ptrs;
};

} // namespace ZEP

#endif // ZEP_ptr_listH
