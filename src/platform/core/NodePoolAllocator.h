#pragma once
// An allocator for node-based containers whose nodes come and go every frame (the physics
// world's overlapping pairs): single nodes freed by the container are kept in a per-thread list
// for that node type and handed out again, so a steady frame allocates nothing. Arrays (bucket
// tables) go straight to the heap. Kept nodes are released when the thread ends.

#include <cstddef>
#include <new>

namespace engine {

template <class T>
class NodePoolAllocator {
public:
    using value_type = T;

    NodePoolAllocator() = default;
    template <class U> NodePoolAllocator(const NodePoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n == 1 && List().head) {
            Block* b = List().head;
            List().head = b->next;
            return reinterpret_cast<T*>(b);
        }
        return static_cast<T*>(::operator new(n * Size()));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n != 1) {
            ::operator delete(p);
            return;
        }
        Block* b = reinterpret_cast<Block*>(p);
        b->next = List().head;
        List().head = b;
    }

    template <class U> bool operator==(const NodePoolAllocator<U>&) const noexcept { return true; }

private:
    struct Block {
        Block* next;
    };
    struct FreeList {
        Block* head = nullptr;
        ~FreeList() {
            while (head) {
                Block* b = head;
                head = b->next;
                ::operator delete(b);
            }
        }
    };
    // Room for a node or for the link of a kept one, whichever is larger.
    static constexpr std::size_t Size() { return sizeof(T) > sizeof(Block) ? sizeof(T) : sizeof(Block); }
    static FreeList& List() {
        static thread_local FreeList list;
        return list;
    }
};

} // namespace engine
