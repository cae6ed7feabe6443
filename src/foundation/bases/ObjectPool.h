#pragma once

// Copies of one template that are handed out and taken back instead of being made and destroyed. Its owner holds the
// pool as a value; the copies live under a holder object in the scene, and go with it.

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <algorithm>
#include <vector>

// What a pooled component does when it is handed out and taken back: as a rule, show and hide itself.
class ObjectPoolData {
public:
    virtual ~ObjectPoolData() = default;
    virtual void OnActive() = 0;
    virtual void OnDeactivate() = 0;
};

// T is the component, an ObjectPoolData, that each copy carries.
template <class T>
class ObjectPool {
public:
    // Makes the first batch of `prepareSize` copies at once, and further ones while fewer than `maxSize` are planned.
    ObjectPool(std::shared_ptr<const Template> obj, Object* parent, int prepareSize, int maxSize)
        : m_ManagedObject(std::move(obj)), m_PrepareSize(prepareSize), m_MaxSize(maxSize)
    {
        if (!m_ManagedObject)
            return;
        m_ManageTransform = Object::Create("ObjectPool_" + m_ManagedObject->RootName(), parent);
        m_ManageTransform->SetPosition(Vec3(0));
        Extend();
    }

    // Null when every copy is in use and no more may be made.
    T* GetObject()
    {
        std::erase(m_PoolStack, nullptr);
        if (m_PoolStack.empty())
            Extend();
        if (m_PoolStack.empty())
            return nullptr;
        T* obj = m_PoolStack.back().Get();
        m_PoolStack.pop_back();
        m_UsedList.emplace_back(obj);
        obj->OnActive();
        return obj;
    }

    // A copy that is given back twice is still handed out only once.
    void ReleaseObject(T& obj)
    {
        obj.OnDeactivate();
        const Ref<T> released(obj);
        if (std::erase(m_UsedList, released) > 0 || std::ranges::find(m_PoolStack, released) == m_PoolStack.end())
            m_PoolStack.push_back(released);
    }

    // Takes back every copy in use.
    void CollectionAll()
    {
        for (const Ref<T>& obj : std::vector(m_UsedList))
            if (obj)
                ReleaseObject(*obj);
    }

    // Destroys the idle copies.
    void Clear()
    {
        for (const Ref<T>& obj : std::exchange(m_PoolStack, {}))
            if (obj)
                obj->GetObject().Destroy();
    }

private:
    void Extend()
    {
        if (m_ExtendSize >= m_MaxSize || !m_ManageTransform)
            return;
        m_ExtendSize += m_PrepareSize;
        for (int i = 0; i < m_PrepareSize; ++i) {
            if (T* obj = m_ManagedObject->template Instantiate<T>(m_ManageTransform.Get())) {
                obj->GetObject().ResetTransform();
                obj->GetObject().SetActive(false);
                m_PoolStack.emplace_back(obj);
            }
        }
    }

    std::vector<Ref<T>> m_UsedList;
    std::vector<Ref<T>> m_PoolStack;
    Ref<Object> m_ManageTransform;
    std::shared_ptr<const Template> m_ManagedObject;
    int m_ExtendSize = 0;
    int m_PrepareSize;
    int m_MaxSize;
};
